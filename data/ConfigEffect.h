#pragma once
// The timed-effect table: duration and value per effect id.
#include <string>

#include "data/ZQConfigDataTable.h"

class ConfigEffectRecord {
  public:
    int ID = 0;  // an EffectID value
    std::string NameEffect;
    float TimeEffect = 0;  // seconds
    float Value = 0;       // meaning depends on the effect kind

    static void Register();
};

extern template class ZQFramework::ZQConfigDataTable<ConfigEffectRecord>;

class ConfigEffect : public ZQFramework::ZQConfigDataTable<ConfigEffectRecord> {
  public:
    void RebuildIndex() override;
    const ConfigEffectRecord* GetLeveByID(int ID) const;
    bool HasBoss(int ID) const;
};
