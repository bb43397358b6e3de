/*
 * Holds the profile's values in memory and moves achievements from first progress to claimed
 * reward. SetData fills the maps from their text forms; UpdateAchievement then finds the records
 * that count an item and advances each one, and GetAchievementReward closes a claim. Saving goes
 * back through ProfileManager, which owns the live object, while the login type lives in the
 * preferences alone.
 */
#include "data/SocialManager.h"

#include "app/GameSettingManager.h"
#include "data/ConfigManager.h"
#include "data/NotificationManager.h"
#include "data/ProfileManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/Analytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "online/messages/LoginMessages.h"
#include "online/messages/NetworkUtil.h"

namespace {

// Without a valid manager the change stays in memory only.
void SaveAchievements() {
    if (ProfileManager::IsInstanceValid()) ProfileManager::Instance()->SaveAchievement();
}

}  // namespace

SocialManager::SocialManager() : SocialManager(SOCIALTYPE::NONE, "") {}

SocialManager::SocialManager(SOCIALTYPE _type, std::string _access_token)
    : m_access_token(std::move(_access_token)) {
    SetLogin_Type(_type);
}

SOCIALTYPE SocialManager::m_Login_Type() const {
    return static_cast<SOCIALTYPE>(engine::PlayerPrefs::GetInt(kLoginTypeKey, 0));
}

void SocialManager::SetLogin_Type(SOCIALTYPE type) {
    engine::PlayerPrefs::SetInt(kLoginTypeKey, static_cast<int>(type));
}

void SocialManager::SetData(const std::string& gold, const std::string& stage, int stage_number,
                            const std::string& achievement, const std::string& inventory,
                            const std::string& daily) {
    m_stageNumber = stage_number;
    m_State = NetworkUtil::GetStage(stage);
    m_Achievment = NetworkUtil::GetAchievement(achievement);
    m_Inventory = NetworkUtil::GetInventory(inventory);
    m_Gold = engine::Text::TryParseInt32(gold).value_or(0);
    daily_reward = daily.empty() ? kNoDailyReward : daily;
}

void SocialManager::SetData(const LoginResponse& data) {
    m_State = NetworkUtil::GetStage(data.stage);
    m_Achievment = NetworkUtil::GetAchievement(data.achievement);
    m_Inventory = NetworkUtil::GetInventory(data.inventory);
    m_Gold = engine::Text::TryParseInt32(data.gold).value_or(0);
}

// One item name can advance several achievements. The save follows the whole loop, so they are
// written together, and it runs even when no record matched.
void SocialManager::UpdateAchievement(const std::string& requireItem, int count) {
    if (!ConfigManager::achievementByItems) {
        engine::Log::Info("No achievement index yet; progress of " + requireItem + " not counted");
    } else if (const auto it = ConfigManager::achievementByItems->find(requireItem);
               it != ConfigManager::achievementByItems->end()) {
        // A copy: completing an achievement may run code that reloads the tables.
        const ConfigManager::AchievementList records = it->second;
        for (const auto& config : records)
            if (config) UpdateAchievement(*config, count);
    }
    SaveAchievements();
}

// The first progress creates the entry, which is what GetNextAchievement looks for. Progress is
// capped on completion: 8 plus 5 with 10 required is stored as 10, and later counts are ignored.
// The flag is set before the inbox is told, so code called from there already sees the achievement
// as complete.
void SocialManager::UpdateAchievement(const ConfigAchievementRecord& config, int count) {
    auto it = m_Achievment.find(config.id);
    if (it == m_Achievment.end())
        it = m_Achievment.emplace(config.id, AchievmentInfo(config.id, 0, false, false)).first;
    AchievmentInfo& info = it->second;
    if (info.m_Is_Complete) return;
    info.m_Complete += count;
    if (info.m_Complete < config.requireNumber) return;
    info.m_Complete = config.requireNumber;
    info.m_Is_Complete = true;
    if (const auto inbox = NotificationManager::Instance()) inbox->AddAchievement(info.m_Id);
    engine::Analytics::CustomEvent(
        "Achievement",
        {{"id", config.id}, {"name", EkLocalizationManager::GetString(config.GetDescripId())}});
}

bool SocialManager::GetAchievementReward(int id) {
    const auto it = m_Achievment.find(id);
    if (it == m_Achievment.end() || it->second.m_Is_GetGift) return false;
    // Saved before the answer, so the claim is on record by the time the caller hands out items.
    it->second.m_Is_GetGift = true;
    SaveAchievements();
    return true;
}
