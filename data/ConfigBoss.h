/*
 * Declares the boss record, whose effects stay as cell text until GetEffects turns them into
 * EffectID values, and the table that finds a boss by ID.
 */
#pragma once
// The boss table: the bosses of boss levels.
#include <string>
#include <vector>

#include "data/ZQConfigDataTable.h"
#include "records/EffectID.h"

class ConfigBossRecord {
  public:
    int ID = 0;
    std::string name;
    std::string pathImg;
    std::string effects;  // EffectID names, "ThrowDog;Frenzy"
    float timeWaitNext = 0;

    static void Register();
    std::vector<EffectID> GetEffects() const;
};

extern template class ZQFramework::ZQConfigDataTable<ConfigBossRecord>;

class ConfigBoss : public ZQFramework::ZQConfigDataTable<ConfigBossRecord> {
  public:
    void RebuildIndex() override;
    // Returns a pointer to a record, not a copy; HasBoss answers the plain question of existence.
    const ConfigBossRecord* GetLeveByID(int ID) const;
    bool HasBoss(int ID) const;
};
