#pragma once
// Achievements of the second table framework.
#include <memory>
#include <string>
#include <vector>

#include "data/AchievementReward.h"
#include "data/GConfigDataTable.h"

class ConfigAchievementRecord {
  public:
    int id = 0;
    int group = 0;
    std::string requireItem;
    int requireNumber = 0;
    std::string rewards;  // "Coin,100;UserItem_Stamina,1"
    std::string note;

    static void Register();

    std::string GetEmptySprite() const { return std::to_string(group) + "_bg"; }
    std::string GetFullSprite() const { return std::to_string(id); }
    int GetDescripId() const { return id + 210000; }
    int GetTitleId() const { return id + 220000; }
    // Null for an empty cell; items that are not a name and a whole number are skipped.
    std::shared_ptr<std::vector<AchievementReward>> GetRewards() const;
};

extern template class GFramework::GConfigDataTable<ConfigAchievementRecord>;

class ConfigAchievement : public GFramework::GConfigDataTable<ConfigAchievementRecord> {
  public:
    ConfigAchievement() : GConfigDataTable("ConfigAchievement") {}
    Record GetObjectsById(int id) const;
    const RecordList& GetAll() const { return records(); }

  protected:
    void OnDataLoaded() override;
};
