#pragma once
// Daily rewards of the second table framework.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigDailyRewardRecord {
  public:
    int id = 0;
    std::string item;
    int number = 0;

    static void Register();
};

extern template class GFramework::GConfigDataTable<ConfigDailyRewardRecord>;

class ConfigDailyReward : public GFramework::GConfigDataTable<ConfigDailyRewardRecord> {
  public:
    ConfigDailyReward() : GConfigDataTable("ConfigDailyReward") {}
    Record GetObjectsById(int id) const;
    const RecordList& GetAll() const { return records(); }
    // A record drawn uniformly with the game's shared generator; null for an empty table.
    Record GetRandom() const;

  protected:
    void OnDataLoaded() override;
};
