/*
 * Describes one level as it stands in the table, with list cells kept as text, and the getters
 * that parse them. Plain numbers are read straight from the fields, while lists are rebuilt on
 * every getter call, so a caller that needs one repeatedly should keep the result. The table class
 * finds a record through its index on the level number or checks for one by scanning.
 */
#pragma once
// The level table: one record per level.
#include <string>
#include <string_view>
#include <vector>

#include "data/ZQConfigDataTable.h"
#include "records/MissionData.h"
#include "records/BottleData.h"
#include "records/BottleType.h"

class ConfigLevelRecord {
  public:
    int level = 0;
    int time = 0;  // seconds
    int live = 0;
    int reward = 0;
    int scorePass = 0;
    std::string missions;  // "MeoXanh,5;Dog,3"
    std::string machines;  // "1;2"
    std::string bottles;   // "MeoXanh,2.5;Bomb,1"
    int background = 0;
    std::string effects;  // "Lighting;Neon"
    float effectsRate = 0;
    int amountDog = 0;
    std::string patterns;  // "1,2;3": one pattern of each group
    int maxDog = 0;
    int bossID = 0;
    std::string effectPatterns;  // "1;2"

    static void Register();

    std::vector<MissionData> GetMisson() const { return getBottleRequireFromString(missions); }
    // Pairs of a kind name and an amount; an item that is not one pair ends the list.
    static std::vector<MissionData> getBottleRequireFromString(std::string_view str);
    std::vector<BottleData> GetBottles() const;
    std::vector<std::string> GetBottlesRes() const;
    std::vector<int> GetMachine() const;
    std::vector<std::vector<int>> GetPattern() const;
    std::vector<eBottleEffect> GetEffects() const;
    std::vector<int> GetEffectPatterns() const;
    // Negative counts read as zero: amountDog -1 gives 0, and 3 gives 3.
    int GetDogs() const { return amountDog > 0 ? amountDog : 0; }
    // Level 7 has title 110007 and description 120007; levels from 10000 up would reach into the
    // description range.
    int GetTitleStringId() const { return level + 110000; }
    int GetDescriptStringId() const { return level + 120000; }
    static std::vector<std::string> GetStringData(std::string_view data);
};

extern template class ZQFramework::ZQConfigDataTable<ConfigLevelRecord>;

class ConfigLevel : public ZQFramework::ZQConfigDataTable<ConfigLevelRecord> {
  public:
    void RebuildIndex() override;
    const ConfigLevelRecord* GetLeveByID(int id) const;
    bool HasLevel(int lvl) const;
};
