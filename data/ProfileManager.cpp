/*
 * Carries the profile from login through play to saving, with one SocialManager object shared by
 * all the steps. Login builds it from the preferences and hands over to NetworkUpdate, whose reply
 * goes to OnUploadReply; both outcomes end in DataProcess, which sets the level numbers, per-game
 * counters and energy counter. During play AddItem gathers counters, and UpdateWhenCloseGame turns
 * them into achievement progress. Login must come first, because gold, inventory and stage changes
 * are turned away without a profile, and the energy counter exists only after DataProcess.
 */
#include "data/ProfileManager.h"

#include <algorithm>
#include <exception>

#include "data/ConfigManager.h"
#include "data/NotificationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "online/messages/DailyRewardMessages.h"
#include "online/messages/MessageManager.h"
#include "online/messages/NetworkUtil.h"
#include "online/messages/UserInfoMessages.h"
#include "online/services/FBManager.h"

using engine::PlayerPrefs;

namespace {

// An empty text leaves the stored value as it was, so a map that serializes to nothing does not
// wipe what was saved before.
void SetIfNotEmpty(const char* key, const std::string& text) {
    if (!text.empty()) PlayerPrefs::SetString(key, text);
}

}  // namespace

void ProfileManager::Awake() {
    if (!SingletonAwake()) return;
    engine::DontDestroyOnLoad(gameObject());
}

bool ProfileManager::HasProfile(const char* operation) const {
    if (profileData_) return true;
    engine::Log::Warning(std::string("ProfileManager.") + operation + ": no profile before Login");
    return false;
}

// The pointer leads into the current profile object, as Inventory's does. Login replaces that
// object, so neither pointer may be kept across a Login.
const StageMap* ProfileManager::HighScoreData() const {
    return profileData_ ? &profileData_->m_State : nullptr;
}

int ProfileManager::UserCoin() const {
    return profileData_ ? profileData_->m_Gold : 0;
}

const InventoryMap* ProfileManager::Inventory() const {
    return profileData_ ? &profileData_->m_Inventory : nullptr;
}

void ProfileManager::Login(FinishCallback finishCallback) {
    profileData_ = std::make_unique<SocialManager>();
    profileData_->SetData(
        PlayerPrefs::GetString(kGoldKey), PlayerPrefs::GetString(kHighScoreKey),
        PlayerPrefs::GetInt(kUnlockStageKey, 0), PlayerPrefs::GetString(kAchievementKey),
        PlayerPrefs::GetString(kInventoryKey), PlayerPrefs::GetString(kDailyRewardKey));
    // Answered before the upload starts, so the caller can work with the stored profile while the
    // request runs. This has to stay ahead of the next line, which moves the callback away.
    if (finishCallback) finishCallback(std::nullopt);
    NetworkUpdate(std::move(finishCallback));
}

void ProfileManager::NetworkUpdate(FinishCallback finishCallback) {
    // Without a profile the callback is not called at all. Login creates the profile first, so it
    // does not end here.
    if (!HasProfile("NetworkUpdate")) return;
    const SocialManager& p = *profileData_;
    const UpdateUserInfoRequest upload(p.m_Gold, p.m_Achievment, p.m_State, p.m_stageNumber,
                                       p.m_Inventory, p.daily_reward);
    // The reply can arrive after this call has returned, so the handler holds a Ref and tests it
    // before touching the manager.
    const engine::Ref<ProfileManager> self(this);
    try {
        MessageManager::SendMessageAsync<UpdateUserInfoResponse>(
            upload, kRequestTimeout,
            [self, finishCallback](std::shared_ptr<UpdateUserInfoResponse> reply) {
                if (self) self->OnUploadReply(reply, finishCallback);
            });
    } catch (const std::exception& e) {
        // No backend set up: the same as a request that failed.
        engine::Log::Error(std::string("ProfileManager: upload not sent: ") + e.what());
        DataProcess(false, finishCallback);
    }
}

// A missing reply counts as a failed upload and leaves the local profile as it is. Otherwise the
// new profile is written out before DataProcess, whose callback then runs with the new data in
// place, and the daily-reward check goes last. Gold is turned into text because SetData takes it
// in its stored form.
void ProfileManager::OnUploadReply(const std::shared_ptr<UpdateUserInfoResponse>& reply,
                                   const FinishCallback& finishCallback) {
    if (!reply || !profileData_) {
        DataProcess(false, finishCallback);
        return;
    }
    // The backend's profile replaces the local one.
    profileData_->SetData(std::to_string(reply->gold), reply->stage, reply->stage_number,
                          reply->achievement, reply->inventory, reply->daily_reward);
    SaveProfile(false);
    DataProcess(true, finishCallback);

    const CheckDailyRewardRequest check(0, "");
    const engine::Ref<ProfileManager> self(this);
    try {
        MessageManager::SendMessageAsync<CheckDailyRewardResponse>(
            check, kRequestTimeout, [self](std::shared_ptr<CheckDailyRewardResponse> daily) {
                // A check without a reply leaves isLogin unchanged; a reply that reports no reward
                // still sets it below.
                if (!self || !daily) return;
                if (daily->haveReward == 1) {
                    if (const auto inbox = NotificationManager::Instance()) inbox->AddDailyReward();
                }
                self->isLogin = true;
            });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProfileManager: daily-reward check not sent: ") + e.what());
    }
}

// Runs after success and failure alike, working on whichever profile is held. curLevelPlay_ only
// grows here: with stages 1, 2 and 5 and a start of 0 it becomes 5, curLevelWin follows, and
// GetCurLevelActive answers 6. Counters gathered so far are dropped.
void ProfileManager::DataProcess(bool success, const FinishCallback& finishCallback) {
    curLevelWin = 0;
    itemDic_.emplace();
    if (profileData_)
        for (const auto& [id, stage] : profileData_->m_State)
            curLevelPlay_ = std::max(curLevelPlay_, stage.m_Id);
    curLevelWin = curLevelPlay_;
    // The new counter reads its stored state again. Listeners on the former object's event are not
    // carried over and must subscribe anew.
    stamina = std::make_shared<Stamina>();
    if (profileData_) {
        // Copied first: filing may call back into the profile.
        const AchievementMap achievements = profileData_->m_Achievment;
        for (const auto& [id, info] : achievements) {
            // Only achievements that are completed but not yet claimed go to the inbox.
            if (!info.m_Is_Complete || info.m_Is_GetGift) continue;
            if (const auto inbox = NotificationManager::Instance())
                inbox->AddAchievement(info.m_Id);
        }
    }
    if (finishCallback) finishCallback(success);
}

// Stage records and level numbers change on a win only, and a record keeps its best score: 300
// followed by 250 stays 300. The score counter is set after a loss too.
void ProfileManager::UpdateWhenCloseGame(bool win, int level, int score) {
    if (!HasProfile("UpdateWhenCloseGame")) return;
    if (!itemDic_) itemDic_.emplace();
    if (win) {
        auto it = profileData_->m_State.find(level);
        if (it == profileData_->m_State.end())
            it = profileData_->m_State.emplace(level, StageInfo(level, 0)).first;
        it->second.m_Score = std::max(it->second.m_Score, score);
        if (level > curLevelPlay_) {
            curLevelPlay_ = level;
            curLevelWin = level;
        }
        (*itemDic_)["ClearStage"] = 1;
    }
    (*itemDic_)["Score_Keeper"] = score;
    // Iterated as a copy, since completing an achievement notifies other code that may call
    // AddItem and change the counters during the loop.
    const auto counters = *itemDic_;
    for (const auto& [name, value] : counters) {
        profileData_->UpdateAchievement(name, value);
        PlayerPrefs::SetInt(kGalleryUnlockPrefix + name, 1);
    }
    itemDic_.emplace();
    SaveProfile(true);
}

void ProfileManager::AddItem(const std::string& id, int count) {
    if (id.empty() || !itemDic_) return;
    (*itemDic_)[id] += count;
}

bool ProfileManager::AddToInventory(const std::string& id, int count) {
    if (!HasProfile("AddToInventory")) return false;
    if (id == "UserItem_Stamina") {
        if (!stamina) {
            engine::Log::Warning(
                "ProfileManager.AddToInventory: no energy counter before the "
                "first reply");
            return false;
        }
        stamina->AddStamina(count, true);
    } else if (id == "UserItem_Coin") {
        AddCoin(count);
    } else {
        auto it = profileData_->m_Inventory.find(id);
        if (it == profileData_->m_Inventory.end())
            it = profileData_->m_Inventory.emplace(id, InventoryInfo(id, 0)).first;
        InventoryInfo& entry = it->second;
        // Added in a wider type so that the test itself cannot overflow. Removing 5 from an entry
        // of 3 gives -2 and is refused before the count changes, the event fires or anything is
        // saved.
        if (static_cast<long long>(count) + entry.m_Count < 0) return false;
        entry.m_Count += count;
        updateInventory.Invoke(entry);
    }
    SaveInventory();
    return true;
}

// The balance is changed and saved before the event fires, so a listener that calls UserCoin gets
// the new amount.
void ProfileManager::AddCoin(int coin) {
    if (!HasProfile("AddCoin")) return;
    profileData_->m_Gold += coin;
    SaveGold();
    updateUserCoin.Invoke(coin);
    profileData_->UpdateAchievement("Collect_Coin", coin);
}

// Stops at 0 instead of refusing, so 50 taken from 30 leaves 0; callers that must not overspend
// ask CanSubCoin first. The event carries a positive amount, just as for AddCoin.
void ProfileManager::SubCoin(int coin) {
    if (!HasProfile("SubCoin")) return;
    profileData_->m_Gold = std::max(0, profileData_->m_Gold - coin);
    SaveGold();
    updateUserCoin.Invoke(coin);
    profileData_->UpdateAchievement("Spend_Coin", coin);
}

bool ProfileManager::CanSubCoin(int coin) const {
    return profileData_ && profileData_->m_Gold >= coin;
}

// The count multiplies both price and yield: 3 of a record with cost 50 and number 2 take 150 gold
// and add 6 units. Gold is compared here because SubCoin would not refuse.
bool ProfileManager::BuyUserItem(const ConfigShopRecord& item, int count) {
    if (!HasProfile("BuyUserItem")) return false;
    const int cost = count * item.cost;
    if (profileData_->m_Gold < cost) return false;
    SubCoin(cost);
    AddToInventory(item.item, count * item.number);
    return true;
}

bool ProfileManager::HaveItem(const std::string& itemId) const {
    return profileData_ &&
           profileData_->m_Inventory.find(itemId) != profileData_->m_Inventory.end();
}

// With stage 4 unlocked, asking for 5 stores 5 and returns true before the energy counter is
// looked at, while asking for 4 goes on to SubStamina, whose answer decides whether the game may
// start.
bool ProfileManager::StartNewGame(int stage) {
    if (!HasProfile("StartNewGame")) return false;
    if (stage > profileData_->m_stageNumber) {
        profileData_->m_stageNumber = stage;
        PlayerPrefs::SetInt(kUnlockStageKey, stage);
        PlayerPrefs::Save();
        return true;
    }
    profileData_->UpdateAchievement("Use_Turn", 1);
    if (!stamina) {
        engine::Log::Warning(
            "ProfileManager.StartNewGame: no energy counter before the first "
            "reply");
        return false;
    }
    return stamina->SubStamina();
}

void ProfileManager::GetAchievementReward(int id, const std::vector<AchievementReward>& rewards) {
    if (!HasProfile("GetAchievementReward")) return;
    // The claim is marked before any item is handed out, so a second call for the same id gives
    // nothing.
    if (!profileData_->GetAchievementReward(id)) return;
    for (const AchievementReward& reward : rewards)
        AddToInventory(reward.item, reward.number);
}

void ProfileManager::AddInviteFriend(int count) {
    if (HasProfile("AddInviteFriend")) profileData_->UpdateAchievement("InviteFriend", count);
}

void ProfileManager::RecieveDailyReward(const std::string& daily) {
    if (!HasProfile("RecieveDailyReward")) return;
    profileData_->daily_reward = daily;
    SaveDailyReward();
}

// All keys are set first and flushed by a single Save at the end. The narrower Save methods below
// write just their own part in the same format.
void ProfileManager::SaveProfile(bool) {
    if (!HasProfile("SaveProfile")) return;
    const SocialManager& p = *profileData_;
    SetIfNotEmpty(kHighScoreKey, NetworkUtil::GetStageString(p.m_State));
    FBManager::UpdateStage(static_cast<int>(p.m_State.size()));
    PlayerPrefs::SetInt(kUnlockStageKey, p.m_stageNumber);
    SetIfNotEmpty(kAchievementKey, NetworkUtil::GetAchievementString(p.m_Achievment));
    SetIfNotEmpty(kInventoryKey, NetworkUtil::GetInventoryString(p.m_Inventory));
    PlayerPrefs::SetString(kGoldKey, std::to_string(p.m_Gold));
    PlayerPrefs::SetString(kDailyRewardKey, p.daily_reward);
    PlayerPrefs::Save();
}

void ProfileManager::SaveStage() {
    if (!HasProfile("SaveStage")) return;
    SetIfNotEmpty(kHighScoreKey, NetworkUtil::GetStageString(profileData_->m_State));
    FBManager::UpdateStage(static_cast<int>(profileData_->m_State.size()));
    PlayerPrefs::SetInt(kUnlockStageKey, profileData_->m_stageNumber);
    PlayerPrefs::Save();
}

void ProfileManager::SaveAchievement() {
    if (!HasProfile("SaveAchievement")) return;
    SetIfNotEmpty(kAchievementKey, NetworkUtil::GetAchievementString(profileData_->m_Achievment));
    PlayerPrefs::Save();
}

void ProfileManager::SaveInventory() {
    if (!HasProfile("SaveInventory")) return;
    SetIfNotEmpty(kInventoryKey, NetworkUtil::GetInventoryString(profileData_->m_Inventory));
    PlayerPrefs::Save();
}

void ProfileManager::SaveGold() {
    if (!HasProfile("SaveGold")) return;
    PlayerPrefs::SetString(kGoldKey, std::to_string(profileData_->m_Gold));
    PlayerPrefs::Save();
}

void ProfileManager::SaveDailyReward() {
    if (!HasProfile("SaveDailyReward")) return;
    PlayerPrefs::SetString(kDailyRewardKey, profileData_->daily_reward);
    PlayerPrefs::Save();
}

std::string ProfileManager::GetStageJson() const {
    return profileData_ ? NetworkUtil::GetStageString(profileData_->m_State) : "{}";
}

// Answers the unlocked stage number that StartNewGame raises, not curLevelPlay_.
int ProfileManager::GetHighestLevelPlay() const {
    return profileData_ ? profileData_->m_stageNumber : 0;
}

std::optional<StageInfo> ProfileManager::GetHighScoreOfLevel(int id) const {
    if (!profileData_) return std::nullopt;
    const auto it = profileData_->m_State.find(id);
    if (it == profileData_->m_State.end()) return std::nullopt;
    return it->second;
}

int ProfileManager::GetNumberOfAchievement(int id) const {
    if (!profileData_) return 0;
    const auto it = profileData_->m_Achievment.find(id);
    return it == profileData_->m_Achievment.end() ? 0 : it->second.m_Complete;
}

bool ProfileManager::CheckAchievementFinish(int id) const {
    if (!profileData_) return false;
    const auto it = profileData_->m_Achievment.find(id);
    return it != profileData_->m_Achievment.end() && it->second.m_Is_Complete;
}

// Goes by the presence of an entry, not by completion: in a group of 11, 12 and 13 with entries
// for 11 and 12, the answer is 13 even if 12 is unfinished.
ConfigAchievement::Record ProfileManager::GetNextAchievement(
    const ConfigAchievementRecord& record) const {
    if (!profileData_ || !ConfigManager::groupAchivement) {
        engine::Log::Info("ProfileManager.GetNextAchievement: no profile or achievement groups");
        return nullptr;
    }
    const auto group = ConfigManager::groupAchivement->find(record.group);
    if (group == ConfigManager::groupAchivement->end()) return nullptr;
    for (const auto& candidate : group->second)
        if (candidate &&
            profileData_->m_Achievment.find(candidate->id) == profileData_->m_Achievment.end())
            return candidate;
    return nullptr;
}

std::map<std::string, int> ProfileManager::LoadData(const std::string& prefKey) {
    std::map<std::string, int> values;
    for (const std::string& line : engine::Text::Split(PlayerPrefs::GetString(prefKey), '\n')) {
        if (line.empty()) continue;
        const auto fields = engine::Text::Split(line, '\t');
        if (fields.size() != 2) continue;
        if (const auto value = engine::Text::TryParseInt32(fields[1])) values[fields[0]] = *value;
    }
    return values;
}
