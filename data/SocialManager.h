#pragma once
// The online profile's state: stages, achievements, inventory, gold and the daily-reward
// date, as read from the preference store or the backend's reply.
#include <string>

#include "records/AchievmentInfo.h"
#include "data/ConfigAchievement.h"
#include "records/InventoryInfo.h"
#include "records/StageInfo.h"
#include "engine/core/Enum.h"

ENGINE_ENUM(SOCIALTYPE, int, NONE = 0, FACE = 1, TWIT = 2)

class LoginResponse;

class SocialManager {
  public:
    static constexpr const char* kLoginTypeKey = "Login_Type";
    static constexpr const char* kNoDailyReward = "0000-00-00";

    int m_stageNumber = 0;
    StageMap m_State;
    AchievementMap m_Achievment;
    InventoryMap m_Inventory;
    int m_Gold = 0;
    std::string daily_reward = kNoDailyReward;
    std::string m_access_token;  // of a social login; nothing reads it

    // Both write their login type to "Login_Type".
    SocialManager();
    SocialManager(SOCIALTYPE _type, std::string _access_token);

    // Kept in the preference store, not in the object.
    SOCIALTYPE m_Login_Type() const;
    void SetLogin_Type(SOCIALTYPE type);

    // Map texts that do not read give the entries read up to there; a gold text that is
    // not a whole number gives 0; an empty daily text gives "0000-00-00".
    void SetData(const std::string& gold, const std::string& stage, int stage_number,
                 const std::string& achievement, const std::string& inventory,
                 const std::string& daily);
    // Only the three maps and the gold.
    void SetData(const LoginResponse& data);

    // Progress for every achievement that counts `requireItem`, then the achievements are
    // saved. Without the achievement index (the tables are not loaded in normal play) there
    // is nothing to advance: logged and skipped.
    void UpdateAchievement(const std::string& requireItem, int count);
    // False when there is no entry or its reward was claimed; otherwise marks it claimed.
    bool GetAchievementReward(int id);

  private:
    void UpdateAchievement(const ConfigAchievementRecord& config, int count);
};
