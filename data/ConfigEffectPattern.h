#pragma once
// The effect-pattern table: groups of machines that an effect runs for a while.
#include <string>
#include <vector>

#include "data/ZQConfigDataTable.h"

class ConfigEffectPatternRecord {
  public:
    int id = 0;
    std::string name;
    std::string machines;  // "1;2;3"
    float liveTime = 0;    // seconds

    static void Register();
    std::vector<int> GetMachines() const;
};

extern template class ZQFramework::ZQConfigDataTable<ConfigEffectPatternRecord>;

class ConfigEffectPattern : public ZQFramework::ZQConfigDataTable<ConfigEffectPatternRecord> {
  public:
    void RebuildIndex() override;
    const ConfigEffectPatternRecord* GetPattern(int id) const;
};
