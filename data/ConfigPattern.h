#pragma once
// The pattern table: groups of machines that fire together for a while.
#include <string>
#include <vector>

#include "data/ZQConfigDataTable.h"

class ConfigPatternRecord {
  public:
    int id = 0;
    std::string name;
    std::string machines;  // "1;2;3"
    float liveTime = 0;    // seconds

    static void Register();
    std::vector<int> GetMachines() const;
};

extern template class ZQFramework::ZQConfigDataTable<ConfigPatternRecord>;

class ConfigPattern : public ZQFramework::ZQConfigDataTable<ConfigPatternRecord> {
  public:
    void RebuildIndex() override;
    const ConfigPatternRecord* GetPattern(int id) const;
};
