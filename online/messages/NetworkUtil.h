#pragma once
// Text forms of the profile maps that travel inside backend records and are kept in the
// preference store: stage scores {"1":120}, inventory counts {"UserItem_Coin":3} and
// achievement progress {"3":[10,1,0]}. Writers keep the map's order; readers accept any text,
// log what they cannot read as an info line and answer what they read up to that point.
#include <optional>
#include <string>

#include "records/AchievmentInfo.h"
#include "records/InventoryInfo.h"
#include "records/StageInfo.h"

class NetworkUtil {
  public:
    static std::string GetStageString(const StageMap& stageList);
    static std::string GetInventoryString(const InventoryMap& inventoryList);
    static std::string GetAchievementString(const AchievementMap& achievementList);

    static StageMap GetStage(const std::string& text);
    static InventoryMap GetInventory(const std::string& text);
    static AchievementMap GetAchievement(const std::string& text);

  private:
    // Each fills `map` as far as it reads and answers what stopped it, if anything.
    static std::optional<std::string> ReadStage(const std::string& text, StageMap& map);
    static std::optional<std::string> ReadInventory(const std::string& text, InventoryMap& map);
    static std::optional<std::string> ReadAchievement(const std::string& text, AchievementMap& map);
};
