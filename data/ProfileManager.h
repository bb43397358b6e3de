#pragma once
// Owns the online profile: reads it from its preference keys, uploads it to the backend
// (whose reply replaces it), asks whether a daily reward is due, and keeps gold, inventory,
// stages, achievements and the energy counter in step with the store.
//
// Before a login has been processed there is no profile and no energy counter: calls that
// need them log and do nothing (those that answer, answer false).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "app/ManualSingletonMono.h"
#include "data/AchievementReward.h"
#include "data/ConfigAchievement.h"
#include "data/ConfigShop.h"
#include "data/SocialManager.h"
#include "data/Stamina.h"
#include "engine/core/Event.h"

class UpdateUserInfoResponse;

class ProfileManager : public ManualSingletonMono<ProfileManager> {
  public:
    static constexpr const char* kGoldKey = "PROPERTYKEY";
    static constexpr const char* kHighScoreKey = "HIGHSCORE";
    static constexpr const char* kUnlockStageKey = "UNLOCKSTAGE";
    static constexpr const char* kAchievementKey = "ACHIEVEMENT";
    static constexpr const char* kInventoryKey = "INVENTORY";
    static constexpr const char* kDailyRewardKey = "DAILYREWARD";
    static constexpr const char* kGalleryUnlockPrefix = "GalleryUnlock_";
    static constexpr int kRequestTimeout = 10000;

    // Called with no value at once by Login, then with the upload's outcome.
    using FinishCallback = std::function<void(std::optional<bool>)>;
    using UpdateUserCoin = std::function<void(int coin)>;

    // Set when the daily-reward reply has arrived; never cleared.
    bool isLogin = false;
    // The amount added or spent, on every gold change.
    engine::Event<int> updateUserCoin;
    // Made anew at every processing of an upload reply (or its failure).
    std::shared_ptr<Stamina> stamina;
    // The changed entry, when an inventory count changes.
    engine::Event<const InventoryInfo&> updateInventory;

    void Awake() override;

    // Null (stage map, inventory) or 0 (gold) without a profile.
    const StageMap* HighScoreData() const;
    int UserCoin() const;
    const InventoryMap* Inventory() const;
    // The profile state; null before the first Login.
    const SocialManager* profileData() const { return profileData_.get(); }

    void Login(FinishCallback finishCallback);
    void NetworkUpdate(FinishCallback finishCallback);
    void DataProcess(bool success, const FinishCallback& finishCallback);
    // The end-of-game update, with the level just played and its score (the caller has
    // them: the level controller's level and the score keeper's score).
    void UpdateWhenCloseGame(bool win, int level, int score);

    // A per-game counter; nothing before the first reply has been processed.
    void AddItem(const std::string& id, int count);
    // "UserItem_Stamina" adds energy, "UserItem_Coin" gold, any other id user items; false
    // when that would leave fewer than 0 items.
    bool AddToInventory(const std::string& id, int count);
    void AddCoin(int coin);
    // Never below 0.
    void SubCoin(int coin);
    bool CanSubCoin(int coin) const;
    bool BuyUserItem(const ConfigShopRecord& item, int count);
    bool HaveItem(const std::string& itemId) const;
    // Unlocks a stage above the unlocked one for free; replaying spends one energy unit.
    bool StartNewGame(int stage);
    void GetAchievementReward(int id, const std::vector<AchievementReward>& rewards);
    void AddInviteFriend(int count);
    void RecieveDailyReward(const std::string& daily);

    void SaveProfile(bool uptoServer);
    void SaveStage();
    void SaveAchievement();
    void SaveInventory();
    void SaveGold();
    void SaveDailyReward();

    std::string GetStageJson() const;
    int GetCurLevelActive() const { return curLevelWin + 1; }
    int GetHighestLevelPlay() const;
    std::optional<StageInfo> GetHighScoreOfLevel(int id) const;
    int GetNumberOfAchievement(int id) const;
    bool CheckAchievementFinish(int id) const;
    // The first record of the same group with no progress entry; null when all have one or
    // the group index is not built.
    ConfigAchievement::Record GetNextAchievement(const ConfigAchievementRecord& record) const;
    void UpdateToServer() {}

    // Per-game counters (tests and the end-of-game update).
    const nlohmann::ordered_map<std::string, int>* itemDic() const {
        return itemDic_ ? &*itemDic_ : nullptr;
    }
    int curLevelPlay() const { return curLevelPlay_; }

  private:
    // Logs and answers false when there is no profile.
    bool HasProfile(const char* operation) const;
    void OnUploadReply(const std::shared_ptr<UpdateUserInfoResponse>& reply,
                       const FinishCallback& finishCallback);
    // Lines of a name, a tab and a whole number.
    static std::map<std::string, int> LoadData(const std::string& prefKey);

    std::optional<nlohmann::ordered_map<std::string, int>> itemDic_;
    int curLevelWin = 0;
    int curLevelPlay_ = 0;
    std::unique_ptr<SocialManager> profileData_;
};
