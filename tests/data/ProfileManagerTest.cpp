/*
 * Follows a player profile from PlayerPrefs through login, play and saving. Login calls its
 * callback at once with no value, uploads the stored profile, and calls again with true or false;
 * only a good reply replaces the local data and leads to the daily-reward request. The tests queue
 * replies on a loopback backend and step the world until they arrive, or log in with no backend so
 * that the upload fails at once and the local profile stays in use. Later tests change gold, items
 * and achievements, and read the results back from PlayerPrefs, events, the inbox and analytics.
 */
#include "data/ProfileManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackendBoot.h"
#include "data/ConfigManager.h"
#include "data/NotificationManager.h"
#include "data/Register.h"
#include "engine/services/Analytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::LogLevel;
using engine::LoopbackReply;
using engine::PlayerPrefs;

// The stage, achievement and inventory values are JSON text inside JSON strings, hence the escaped
// quotes. An achievement triple holds the progress, the finished flag and the claimed flag, so 5
// is finished but unclaimed and 6 is still open.
const std::string kUploadReply =
    R"({"error":0,"data":{"id":7,"gold":250,"stage":"{\"1\":120,\"4\":80}","stage_number":3,)"
    R"("achievement":"{\"5\":[10,1,0],\"6\":[2,0,0]}","inventory":"{\"UserItem_Bomb\":2}",)"
    R"("last_time":"","daily_reward":"2026-01-01"}})";
const std::string kRewardDue = R"({"error":0,"data":{"haveReward":1}})";

class ProfileManagerTest : public ::testing::Test {
  protected:
    // Configuration tables and analytics events are static, so both are cleared to keep an earlier
    // test's data out of this one. The profile and the inbox share one game object.
    void SetUp() override {
        tavimor::RegisterData();
        ConfigManager::Reset();
        engine::Analytics::Reset();
        auto& go = world.world().CreateGameObject("Profile");
        profile = &go.AddComponent<ProfileManager>();
        inbox = &go.AddComponent<NotificationManager>();
    }
    void TearDown() override {
        ConfigManager::Reset();
        backend_test::Shutdown();
    }

    // Login with the backend answering `upload` (and the daily-reward check with `daily`);
    // answers every value the finish callback was given.
    std::vector<std::optional<bool>> LoginAgainst(
        const std::string& upload, const std::optional<std::string>& daily = kRewardDue) {
        // Replies are queued in the order the requests go out: the upload first, then the daily
        // check. Passing nullopt for the second suits a login that must stop after the upload.
        backend.Push(LoopbackReply::Text(upload));
        if (daily) backend.Push(LoopbackReply::Text(*daily));
        // A test may log in several times, but the backend is booted only for the first of these
        // calls.
        if (!booted) backend_test::Boot(world, backend);
        booted = true;
        std::vector<std::optional<bool>> calls;
        profile->Login([&calls](std::optional<bool> ok) { calls.push_back(ok); });
        // Two calls are expected, the immediate one without a value and the result. The callback
        // holds a reference to the local vector, so the wait comes before the return.
        EXPECT_TRUE(backend_test::StepUntil(world, [&] { return calls.size() == 2; }));
        return calls;
    }
    // A processed login without a backend (the upload fails at once).
    void OfflineLogin() {
        profile->Login(nullptr);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(profile->stamina);
    }
    // One achievement record per (id, item, goal), indexed as the loader would.
    static void UseAchievements(
        const std::vector<std::tuple<int, int, std::string, int>>& records) {
        ConfigManager::configAchievement = std::make_shared<ConfigAchievement>();
        // The tuple order is id, group, item, goal; the first two are both int, so swapping them
        // would still compile.
        for (const auto& [id, group, item, goal] : records) {
            auto r = std::make_shared<ConfigAchievementRecord>();
            r->id = id;
            r->group = group;
            r->requireItem = item;
            r->requireNumber = goal;
            ConfigManager::configAchievement->records().push_back(r);
        }
        // The text has a header and no rows, so the load keeps the records pushed above and builds
        // the index over them. Pushing after the load would leave them out of the index.
        ConfigManager::configAchievement->LoadFromString("header");
        ConfigManager::LoadDynamicConfig("ConfigAchievement");
    }
    // Valid only after a login has been processed, since there is no profile data before that.
    const SocialManager& P() const { return *profile->profileData(); }

    engine::TestWorld world;
    engine::LoopbackBackend backend;
    bool booted = false;
    ProfileManager* profile = nullptr;
    NotificationManager* inbox = nullptr;
};

TEST_F(ProfileManagerTest, LoginOnAnEmptyStoreUploadsTheDefaults) {
    // A stored login type of 2 must be overwritten with 0, which is also the sns_type sent in the
    // request.
    PlayerPrefs::SetInt(SocialManager::kLoginTypeKey, 2);
    const auto calls = LoginAgainst(kUploadReply);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::nullopt);  // at once, with no value
    EXPECT_EQ(calls[1], true);
    EXPECT_EQ(PlayerPrefs::GetInt(SocialManager::kLoginTypeKey, -1), 0);

    const auto requests = backend.Requests();
    // Only the first request matters here; the daily check may or may not have gone out by now.
    ASSERT_GE(requests.size(), 1u);
    // The whole body is compared, so field order counts too. The empty maps travel as the text
    // "{}" rather than as objects, and the unset last_time is null rather than an empty string.
    EXPECT_EQ(
        requests[0].body,
        R"({"serviceName":"TavimorGame","methodName":"execute","parameters":["UpdateUserInfoRequest",)"
        R"({"sns_type":0,"access_token":"","gold":0,"stage":"{}","stage_number":0,"achievement":"{}",)"
        R"("inventory":"{}","last_time":null,"daily_reward":"0000-00-00","userid":"0123abcd"}]})");
}

TEST_F(ProfileManagerTest, TheReplyReplacesTheProfileBeforeTheDailyCheck) {
    PlayerPrefs::SetString(ProfileManager::kGoldKey, "40");
    PlayerPrefs::SetString(ProfileManager::kHighScoreKey, R"({"2":55})");
    PlayerPrefs::SetInt(ProfileManager::kUnlockStageKey, 2);
    backend.Push(LoopbackReply::Text(kUploadReply));
    backend.Push(LoopbackReply::Text(kRewardDue));
    backend_test::Boot(world, backend);

    std::vector<std::optional<bool>> calls;
    std::size_t requestsAtProcessing = 0;
    std::string storedAtProcessing;
    profile->Login([&](std::optional<bool> ok) {
        calls.push_back(ok);
        // Skips both the empty first call and a failure, because an optional without a value also
        // differs from true.
        if (ok != true) return;
        // Taken inside the callback, these two snapshots prove the order: the profile is already
        // stored while only the upload has been sent.
        requestsAtProcessing = backend.RequestCount();
        storedAtProcessing = PlayerPrefs::GetString(ProfileManager::kHighScoreKey);
    });
    ASSERT_TRUE(backend_test::StepUntil(world, [&] { return profile->isLogin; }));

    // The upload carried the stored profile.
    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Gold is stored as the string "40" but is uploaded as the number 40, while the stage map
    // stays escaped text.
    EXPECT_NE(requests[0].body.find(R"("gold":40,"stage":"{\"2\":55}","stage_number":2)"),
              std::string::npos)
        << requests[0].body;
    EXPECT_EQ(
        requests[1].body,
        R"({"serviceName":"TavimorGame","methodName":"execute","parameters":["CheckDailyRewardRequest",)"
        R"({"sns_type":0,"sns_id":"","userid":"0123abcd"}]})");

    // The backend's profile replaced the local one and was stored before the check went out.
    EXPECT_EQ(requestsAtProcessing, 1u);
    EXPECT_EQ(storedAtProcessing, R"({"1":120,"4":80})");
    EXPECT_EQ(P().m_Gold, 250);
    EXPECT_EQ(P().m_stageNumber, 3);
    EXPECT_EQ(P().daily_reward, "2026-01-01");
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kGoldKey), "250");
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileManager::kUnlockStageKey), 3);
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kAchievementKey),
              R"({"5":[10,1,0],"6":[2,0,0]})");
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kInventoryKey), R"({"UserItem_Bomb":2})");
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kDailyRewardKey), "2026-01-01");
    // The reply has stage_number 3 yet a score for level 4; the level played is then 4 and the
    // active one 5.
    EXPECT_EQ(profile->curLevelPlay(), 4);
    EXPECT_EQ(profile->GetCurLevelActive(), 5);

    // The inbox: the completed, unclaimed achievement and the daily reward.
    ASSERT_EQ(inbox->GetCount(), 2);
    EXPECT_EQ(inbox->GetAll()[0]->type, eNotificationType::Achievement);
    EXPECT_EQ(inbox->GetAll()[1]->type, eNotificationType::DailyReward);

    // A second login files no second daily reward.
    LoginAgainst(kUploadReply);
    // LoginAgainst returns once the callback has run, which can be before the daily check is sent.
    // The fourth request is that check, and the extra step gives its reply time to be handled.
    ASSERT_TRUE(backend_test::StepUntil(world, [&] { return backend.RequestCount() == 4; }));
    world.Step();
    EXPECT_EQ(inbox->GetCount(), 2);
}

TEST_F(ProfileManagerTest, NoUploadReplyKeepsTheLocalProfile) {
    PlayerPrefs::SetString(ProfileManager::kGoldKey, "12x");  // not a whole number: 0
    PlayerPrefs::SetString(ProfileManager::kInventoryKey, R"({"UserItem_Bomb":3})");
    // One reply reports an error and the other cannot be parsed; both must end as a failed login
    // with the stored profile intact.
    for (const std::string& reply :
         {std::string(R"({"error":1,"data":null})"), std::string(R"(not json)")}) {
        const auto calls = LoginAgainst(reply, std::nullopt);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1], false);
        EXPECT_FALSE(profile->isLogin);
        EXPECT_EQ(P().m_Gold, 0);
        EXPECT_EQ(P().m_Inventory.at("UserItem_Bomb").m_Count, 3);
        // Stamina and the item counters are set up after a failed login as well, so the game can
        // be played offline.
        EXPECT_TRUE(profile->stamina);
        EXPECT_TRUE(profile->itemDic());
    }
    // The extra steps give a wrongly sent check time to show up; the two requests are the two
    // uploads.
    world.Step(5);
    EXPECT_EQ(backend.RequestCount(), 2u);  // no daily-reward check after either
}

TEST_F(ProfileManagerTest, WithoutABackendTheUploadFailsAtOnce) {
    std::vector<std::optional<bool>> calls;
    profile->Login([&](std::optional<bool> ok) { calls.push_back(ok); });
    // No world step runs between Login and this check, so both calls must have been made before
    // Login returned.
    EXPECT_EQ(calls, (std::vector<std::optional<bool>>{std::nullopt, false}));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "upload not sent"));
}

TEST_F(ProfileManagerTest, StoredStringsRoundTripThroughTheirKeys) {
    // The level and achievement keys are deliberately out of numeric order, and one item has a
    // count of 0, so a save that sorted the maps or dropped zero counts would fail the text
    // comparison.
    const std::vector<std::pair<const char*, std::string>> stored = {
        {ProfileManager::kGoldKey, "1234"},
        {ProfileManager::kHighScoreKey, R"({"3":10,"1":700})"},
        {ProfileManager::kAchievementKey, R"({"9":[4,1,1],"2":[0,0,0]})"},
        {ProfileManager::kInventoryKey, R"({"UserItem_Shield":1,"UserItem_Bomb":0})"},
        {ProfileManager::kDailyRewardKey, "2025-12-31"},
    };
    for (const auto& [key, text] : stored)
        PlayerPrefs::SetString(key, text);
    PlayerPrefs::SetInt(ProfileManager::kUnlockStageKey, 7);
    OfflineLogin();
    // With the stored keys gone, whatever is read below must have been written by SaveProfile from
    // memory.
    for (const auto& [key, text] : stored)
        PlayerPrefs::DeleteKey(key);
    profile->SaveProfile(false);
    for (const auto& [key, text] : stored)
        EXPECT_EQ(PlayerPrefs::GetString(key), text) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileManager::kUnlockStageKey), 7);
    EXPECT_EQ(profile->GetStageJson(), R"({"3":10,"1":700})");
    EXPECT_EQ(profile->GetHighScoreOfLevel(1)->m_Score, 700);
    EXPECT_EQ(profile->GetHighScoreOfLevel(2), std::nullopt);
    EXPECT_EQ(profile->GetNumberOfAchievement(9), 4);
    EXPECT_TRUE(profile->CheckAchievementFinish(9));
    EXPECT_FALSE(profile->CheckAchievementFinish(2));
    // The highest scored level is 3, so the 7 comes from the stored unlock stage.
    EXPECT_EQ(profile->GetHighestLevelPlay(), 7);
}

TEST_F(ProfileManagerTest, BeforeALoginNothingIsTouched) {
    profile->AddItem("Duoi_Cho", 1);  // dogs count this in play: no profile, no effect
    // Checked before the other calls, because those do log warnings.
    EXPECT_TRUE(world.log().Entries().empty());
    EXPECT_FALSE(profile->AddToInventory("UserItem_Bomb", -1));
    EXPECT_FALSE(profile->StartNewGame(1));
    profile->AddCoin(5);
    EXPECT_EQ(profile->UserCoin(), 0);
    EXPECT_EQ(profile->Inventory(), nullptr);
    EXPECT_FALSE(profile->stamina);
    EXPECT_FALSE(PlayerPrefs::HasKey(ProfileManager::kGoldKey));
    // The five calls after AddItem give three warnings in total, and none of them creates a stored
    // key.
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "no profile before Login"), 3);
}

TEST_F(ProfileManagerTest, InventoryAndGold) {
    OfflineLogin();
    std::vector<int> coinEvents;
    std::vector<std::string> itemEvents;
    profile->updateUserCoin.Add([&](int c) { coinEvents.push_back(c); });
    profile->updateInventory.Add([&](const InventoryInfo& i) {
        itemEvents.push_back(i.m_Id + "=" + std::to_string(i.m_Count));
    });
    // Clears what the login stored, so a key found later was written by the call under test.
    PlayerPrefs::DeleteAll();

    EXPECT_TRUE(profile->AddToInventory("UserItem_Coin", 50));
    EXPECT_EQ(profile->UserCoin(), 50);
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kGoldKey), "50");
    // The coin item goes to gold and never becomes an inventory entry, yet the inventory is saved
    // along with it.
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kInventoryKey), "{}");
    EXPECT_EQ(coinEvents, std::vector<int>{50});

    PlayerPrefs::DeleteAll();
    // Taking one from a count of 0 is refused. It leaves an entry at 0 in memory, but saves
    // nothing and raises no event, so the only item event below is the one for the added 2.
    EXPECT_FALSE(profile->AddToInventory("UserItem_Bomb", -1));
    EXPECT_EQ(profile->Inventory()->at("UserItem_Bomb").m_Count, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(ProfileManager::kInventoryKey));
    EXPECT_TRUE(profile->HaveItem("UserItem_Bomb"));  // the entry stays, at 0
    EXPECT_TRUE(profile->AddToInventory("UserItem_Bomb", 2));
    EXPECT_EQ(itemEvents, std::vector<std::string>{"UserItem_Bomb=2"});
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kInventoryKey), R"({"UserItem_Bomb":2})");

    const int before = profile->stamina->StaminaAmount();
    EXPECT_TRUE(profile->AddToInventory("UserItem_Stamina", 3));  // forced, above the cap too
    EXPECT_EQ(profile->stamina->StaminaAmount(), before + 3);

    // Gold stops at 0 instead of reaching -30. The event carries the amount asked for, 80, not the
    // 50 that was there or the new balance.
    profile->SubCoin(80);
    EXPECT_EQ(profile->UserCoin(), 0);
    EXPECT_EQ(coinEvents, (std::vector<int>{50, 80}));

    ConfigShopRecord shield;
    shield.item = "UserItem_Shield";
    shield.cost = 30;
    shield.number = 2;
    // One purchase costs 30 and the gold is 0, so it is refused.
    EXPECT_FALSE(profile->BuyUserItem(shield, 1));
    profile->AddCoin(70);
    EXPECT_TRUE(profile->CanSubCoin(60));
    // Two purchases cost 2 * 30 = 60, leaving 10 of the 70 gold, and bring 2 * 2 = 4 shields.
    EXPECT_TRUE(profile->BuyUserItem(shield, 2));
    EXPECT_EQ(profile->UserCoin(), 10);
    EXPECT_EQ(profile->Inventory()->at("UserItem_Shield").m_Count, 4);
}

TEST_F(ProfileManagerTest, AchievementsCompleteOnceAndReportOnce) {
    PlayerPrefs::SetString(ProfileManager::kAchievementKey, R"({"3":[8,0,0]})");
    OfflineLogin();
    UseAchievements({{3, 1, "Collect_Coin", 10}, {4, 1, "Spend_Coin", 100}});
    // Progress is 8 and the goal 10, so adding 5 would make 13; it is held at 10 and the
    // achievement completes.
    profile->AddCoin(5);
    EXPECT_EQ(profile->GetNumberOfAchievement(3), 10);
    EXPECT_TRUE(profile->CheckAchievementFinish(3));
    ASSERT_EQ(inbox->GetCount(), 1);
    const auto events = engine::Analytics::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].channel, engine::AnalyticsEvent::Channel::Custom);
    EXPECT_EQ(events[0].name, "Achievement");
    ASSERT_EQ(events[0].params.size(), 2u);
    EXPECT_EQ(events[0].params[0], (std::pair<std::string, engine::Value>{"id", 3}));
    EXPECT_EQ(events[0].params[1].first, "name");
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kAchievementKey), R"({"3":[10,1,0]})");

    // More coins after completion must change neither the progress, the inbox nor the analytics
    // events.
    profile->AddCoin(5);
    EXPECT_EQ(profile->GetNumberOfAchievement(3), 10);
    EXPECT_EQ(inbox->GetCount(), 1);
    EXPECT_EQ(engine::Analytics::Events().size(), 1u);

    // The next of the group is the first without progress; claiming pays out once.
    EXPECT_EQ(profile->GetNextAchievement(*ConfigManager::configAchievement->GetObjectsById(3))->id,
              4);
    const std::vector<AchievementReward> rewards = {{"UserItem_Coin", 20}, {"UserItem_Bomb", 1}};
    const int gold = profile->UserCoin();
    profile->GetAchievementReward(3, rewards);
    // The first claim sets the third number of the triple to 1, so the second pays nothing: gold
    // rises by 20 once and there is one bomb.
    profile->GetAchievementReward(3, rewards);
    EXPECT_EQ(profile->UserCoin(), gold + 20);
    EXPECT_EQ(profile->Inventory()->at("UserItem_Bomb").m_Count, 1);
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kAchievementKey), R"({"3":[10,1,1]})");
}

TEST_F(ProfileManagerTest, WithoutTheAchievementIndexProgressIsSkippedButSaved) {
    OfflineLogin();
    ASSERT_FALSE(ConfigManager::achievementByItems);
    // Once the login's own save is cleared, finding "{}" below shows that the skipped progress
    // still led to a save.
    PlayerPrefs::DeleteAll();
    profile->AddInviteFriend(1);
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kAchievementKey), "{}");
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "No achievement index"));
    EXPECT_EQ(profile->GetNextAchievement(ConfigAchievementRecord()), nullptr);
    // An index without the item changes nothing either.
    UseAchievements({});
    profile->AddCoin(1);
    EXPECT_TRUE(P().m_Achievment.empty());
}

TEST_F(ProfileManagerTest, StartNewGameUnlocksOrSpendsEnergy) {
    // The first field is the stored amount, so play starts with one unit of energy.
    PlayerPrefs::SetString(Stamina::kPrefKey, "1;2026;1;1;0;0;0");
    OfflineLogin();
    // Nothing is unlocked yet, so stage 3 is new: it costs no energy and raises the stored unlock
    // stage to 3.
    EXPECT_TRUE(profile->StartNewGame(3));  // above the unlocked stage: free
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileManager::kUnlockStageKey), 3);
    EXPECT_EQ(profile->stamina->StaminaAmount(), 1);
    EXPECT_TRUE(profile->StartNewGame(2));  // a replay spends one
    EXPECT_EQ(profile->stamina->StaminaAmount(), 0);
    // Stage 2 is again a replay, but the energy is now 0, so the start is refused.
    EXPECT_FALSE(profile->StartNewGame(2));
}

TEST_F(ProfileManagerTest, EndOfGameFeedsTheCountersIntoAchievements) {
    OfflineLogin();
    // Two AddItem calls reach the goal of 2 for the first record, and winning the game reaches the
    // goal of 1 for the second.
    UseAchievements({{1, 1, "Duoi_Cho", 2}, {2, 1, "ClearStage", 1}});
    profile->AddItem("Duoi_Cho", 1);
    profile->AddItem("Duoi_Cho", 1);
    profile->AddItem("", 5);  // ignored
    profile->UpdateWhenCloseGame(true, 6, 900);
    EXPECT_EQ(profile->GetHighScoreOfLevel(6)->m_Score, 900);
    EXPECT_EQ(profile->curLevelPlay(), 6);
    EXPECT_TRUE(profile->CheckAchievementFinish(1));
    EXPECT_TRUE(profile->CheckAchievementFinish(2));
    // Score_Keeper is not in the achievement table above, so its gallery flag does not depend on a
    // matching record.
    for (const char* name : {"Duoi_Cho", "ClearStage", "Score_Keeper"})
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("GalleryUnlock_") + name), 1) << name;
    // The counters are emptied once they have been passed on; otherwise the next game would count
    // them again.
    EXPECT_TRUE(profile->itemDic()->empty());
    EXPECT_EQ(PlayerPrefs::GetString(ProfileManager::kHighScoreKey), R"({"6":900})");

    // A lower score on a loss keeps the best.
    profile->UpdateWhenCloseGame(false, 6, 100);
    // A win with 300 is also below the stored 900, so winning alone does not replace the best
    // score.
    profile->UpdateWhenCloseGame(true, 6, 300);
    EXPECT_EQ(profile->GetHighScoreOfLevel(6)->m_Score, 900);
}

}  // namespace
