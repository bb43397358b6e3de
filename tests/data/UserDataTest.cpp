/*
 * Follows a player record through its life: read from the preference store, changed in memory,
 * saved and read again. Launch is the hinge. It clears the lives timer and has UserData build its
 * one shared instance from what PlayerPrefs holds, so stored values are planted before the call
 * and results are read through the reference it returns. A further Launch sets that instance up
 * anew, so values compared across launches are copied out first. The second fixture builds on the
 * first to place the last save at a chosen distance from the present.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <regex>
#include <utility>

#include "data/StaminaCounter.h"
#include "data/UserData.h"
#include "engine/services/Reachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/testing/TestWorld.h"

using engine::PlayerPrefs;

namespace {

// The record and the lives timer are static and outlive a test, so both ends clear them to keep
// one test's values out of the next. The world member is built before SetUp and destroyed after
// TearDown, so both resets run while it exists.
class UserDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StaminaCounter::Reset();
        UserData::instance.reset();
    }
    void TearDown() override {
        UserData::instance.reset();
        StaminaCounter::Reset();
    }
    // A launch: a new process reads the record from the store.
    UserData& Launch() {
        // A real process exit would drop the timer's static state, so it is dropped by hand.
        // PlayerPrefs is left alone, since the stored record is what has to cross from one launch
        // to the next.
        StaminaCounter::Reset();
        UserData::Init();
        return *UserData::instance;
    }

    engine::TestWorld world;
};

// Compared as exact text, so member order and the lack of spaces matter as much as the values.
const char* const kDefaultInventory = R"({"BombShield":{"m_Id":"BombShield","m_Count":0}})";

TEST_F(UserDataTest, ANewPlayerGetsTheDefaultsAndNothingIsWritten) {
    UserData& d = Launch();
    // regex_match has to cover the whole string. The fixed 4 and the [89ab] are the version and
    // variant digits of a random UUID.
    EXPECT_TRUE(std::regex_match(
        d.uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(d.coin, 1000);
    EXPECT_EQ(d.gem, 50);
    EXPECT_EQ(d.stamina, 5);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.version, 1);
    EXPECT_EQ(d.bestArcade + d.bestZen + d.bestClassic, 0);
    EXPECT_EQ(d.lastSyncTime, 0);
    EXPECT_FALSE(d.isLoggedIn);
    // No value differs from an empty list: ResetBooster, used further down, leaves a list that
    // exists and holds nothing.
    EXPECT_FALSE(d.onUseBooster.has_value());
    EXPECT_EQ(UserData::InventoryToJson(d.Inventory()), kDefaultInventory);
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Info,
        "Load Local Data uid:" + d.uid + " coin:1000 arcade:0 zen:0 classic:0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("uid"));
    // Copied because the next Launch sets up the record again. With no uid in the store, that
    // launch has to make a different one.
    const std::string first = d.uid;
    EXPECT_NE(Launch().uid, first);
}

TEST_F(UserDataTest, ARecordSurvivesSaveAndReload) {
    UserData& d = Launch();
    d.coin = 1234;
    d.gem = 7;
    d.level = 9;
    d.bestArcade = 300;
    d.bestZen = 200;
    d.bestClassic = 100;
    d.playingLevel = 4;
    d.stamina = 3;
    d.AddItem("Lightning", 3);
    d.AddBoosterToUse(Booster::Lightning);
    // Planted so that the 0 read after saving can come only from the save writing the record's
    // false. An untouched key would read 2 and a missing one -1.
    PlayerPrefs::SetInt("isLoggedIn", 2);
    world.clock().Advance(10);
    UserData::SaveData();
    // The second save shows that the counter steps once per save: version goes 1, 2, 3.
    UserData::SaveData();
    const std::string uid = d.uid;
    const std::int64_t saved = d.lastSyncTime;
    EXPECT_GT(saved, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("isLoggedIn", -1), 0);

    UserData& r = Launch();
    EXPECT_EQ(r.uid, uid);
    EXPECT_EQ(r.coin, 1234);
    EXPECT_EQ(r.gem, 7);
    EXPECT_EQ(r.level, 9);
    EXPECT_EQ(r.bestArcade, 300);
    EXPECT_EQ(r.bestZen, 200);
    EXPECT_EQ(r.bestClassic, 100);
    EXPECT_EQ(r.version, 3);  // two saves
    EXPECT_EQ(r.lastSyncTime, saved);
    EXPECT_EQ(r.stamina, 3);  // lives are kept
    // playingLevel was 4 and a booster was picked before the save, yet neither comes back after a
    // launch.
    EXPECT_EQ(r.playingLevel, 0);
    EXPECT_FALSE(r.onUseBooster.has_value());
    EXPECT_EQ(
        UserData::InventoryToJson(r.Inventory()),
        R"({"BombShield":{"m_Id":"BombShield","m_Count":0},"Lightning":{"m_Id":"Lightning","m_Count":3}})");
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Info,
        "Save Local Data uid:" + uid + " coin:1234 arcade:300 zen:200 classic:100"));
}

TEST_F(UserDataTest, ACorruptInventoryFallsBackWithoutLosingTheRest) {
    // The texts cover broken JSON, a wrong outer type, a wrong entry type, wrong member types and
    // no text at all. One bad entry costs the whole inventory: "A" is not kept, and the default
    // shield entry takes over.
    for (const char* bad :
         {"{bad", "[]", R"({"A":5})", R"({"A":{"m_Count":"x"}})", "", R"({"A":{"m_Id":3}})"}) {
        PlayerPrefs::SetString("inventory", bad);
        PlayerPrefs::SetInt("coin", 77);
        PlayerPrefs::SetInt("level", 6);
        // Cleared on each pass, so every bad text has to raise its own error and cannot pass on
        // the one before.
        world.log().Clear();
        UserData& d = Launch();
        EXPECT_EQ(d.coin, 77) << bad;
        EXPECT_EQ(d.level, 6) << bad;
        EXPECT_EQ(UserData::InventoryToJson(d.Inventory()), kDefaultInventory) << bad;
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "inventory unreadable")) << bad;
    }
    // Inner members are matched by name; missing ones take their defaults.
    const auto read =
        UserData::InventoryFromJson(R"({"Dog":{"m_Count":-2,"m_Id":"Dog"},"Bone":{}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("Dog"), InventoryInfo("Dog", -2));
    // The missing m_Id becomes an empty string; the outer key "Bone" is not copied into it.
    EXPECT_EQ(read->at("Bone"), InventoryInfo("", 0));
    // Entries keep the order they were read in, Dog before Bone, while the members inside are
    // written m_Id first even though Dog's came the other way round.
    EXPECT_EQ(UserData::InventoryToJson(*read),
              R"({"Dog":{"m_Id":"Dog","m_Count":-2},"Bone":{"m_Id":"","m_Count":0}})");
}

TEST_F(UserDataTest, CoinChangesRaiseTheEventBeforeTheyLand) {
    UserData& d = Launch();
    std::vector<std::tuple<int, int, int>> seen;  // old, new, coin while raised
    // The listener reads d.coin during the event and still finds the old balance, 1000 while the
    // change to 1050 is announced. A handler that needs the new balance must use its second
    // argument.
    d.changeCoinEvent.Add([&](int o, int n) { seen.emplace_back(o, n, d.coin); });
    d.AddCoin(0);
    d.AddCoin(-5);
    EXPECT_TRUE(seen.empty());
    d.AddCoin(50);
    // Spending the exact balance is allowed: 1050 - 1050 leaves 0. The two refused calls that
    // follow raise no event, which is why only two entries are expected.
    EXPECT_TRUE(d.SubCoin(1050));
    EXPECT_EQ(d.coin, 0);
    EXPECT_FALSE(d.SubCoin(1));
    EXPECT_FALSE(d.SubCoin(-10));
    EXPECT_EQ(d.coin, 0);
    const std::vector<std::tuple<int, int, int>> expected = {{1000, 1050, 1000}, {1050, 0, 1050}};
    EXPECT_EQ(seen, expected);
}

// Coins and the save counter stop at the top of their range instead of wrapping negative.
TEST_F(UserDataTest, CoinsAndTheSaveCounterNeverWrap) {
    PlayerPrefs::SetInt("coin", 2147483600);
    PlayerPrefs::SetInt("version", 2147483647);
    UserData& d = Launch();
    // 2147483600 + 49 would be 2 past the top of int, so 47 coins are added and the other 2 are
    // reported.
    d.AddCoin(49);
    EXPECT_EQ(d.coin, 2147483647);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "2 of 49 not added"));
    d.AddCoin(1);
    EXPECT_EQ(d.coin, 2147483647);
    // A counter that can go no higher does not block the save: the coins are still written.
    UserData::SaveData();
    EXPECT_EQ(PlayerPrefs::GetInt("coin", 0), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("version", 0), 2147483647);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "save counter is at its top"));
}

// A count at either end of int stays there: a full stock of shields is never turned into a
// debt (or a debt into a stock), and what did not fit is said.
TEST_F(UserDataTest, InventoryCountsNeverWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        int stored;
        std::function<void(UserData&)> op;
        int expected;
        const char* warning;  // empty: none
    };
    // Near the top, 5 of the 11 fit and 6 are reported. The last two cases change nothing and warn
    // of nothing: AddItemAmount drops a result that is not above zero, and UseItem refuses when
    // the stock does not cover the request, so neither steps below the bottom.
    const Case cases[] = {
        {"AddItem at the top", kMax, [](UserData& d) { d.AddItem("BombShield", 11); }, kMax,
         "AddItem: the inventory holds at most 2147483647 BombShield; 11 of 11 not added"},
        {"AddItem near the top", kMax - 5, [](UserData& d) { d.AddItem("BombShield", 11); }, kMax,
         "6 of 11 not added"},
        {"AddItem at the bottom", kMin, [](UserData& d) { d.AddItem("BombShield", -11); }, kMin,
         "AddItem: the inventory holds at least -2147483648 BombShield; -11 of -11 not added"},
        {"AddItem in range", 5, [](UserData& d) { d.AddItem("BombShield", 3); }, 8, ""},
        {"UnUseItem at the top", kMax, [](UserData& d) { d.UnUseItem("BombShield"); }, kMax,
         "UnUseItem: the inventory holds at most 2147483647 BombShield; 1 of 1 not added"},
        {"AddItemAmount at the top", kMax,
         [](UserData& d) { d.AddItemAmount(Booster::BombShield, 11); }, kMax,
         "AddItemAmount: the inventory holds at most 2147483647 BombShield; 11 of 11 not added"},
        {"AddItemAmount from the bottom", kMin,
         [](UserData& d) { d.AddItemAmount(Booster::BombShield, -1); }, kMin, ""},
        {"UseItem at the bottom", kMin,
         [](UserData& d) { EXPECT_FALSE(d.UseItem("BombShield", 1)); }, kMin, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString("inventory", R"({"BombShield":{"m_Id":"BombShield","m_Count":)" +
                                                std::to_string(c.stored) + "}}");
        UserData& d = Launch();
        // Cleared after the launch, so the warnings counted below belong to the operation alone.
        world.log().Clear();
        c.op(d);
        EXPECT_EQ(d.Inventory().at("BombShield").m_Count, c.expected);
        EXPECT_EQ(d.HaveItem("BombShield"), c.expected > 0);
        // An empty text asks for more than a missing message: no warning of any kind may have been
        // logged.
        if (*c.warning)
            EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, c.warning));
        else
            EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, ""), 0);
        // The extreme counts must also survive being written as text and parsed back.
        UserData::SaveData();
        EXPECT_EQ(Launch().Inventory().at("BombShield").m_Count, c.expected);
    }
}

TEST_F(UserDataTest, ItemsBoostersScoresAndLives) {
    UserData& d = Launch();
    d.SetBoosterAmount(Booster::Lightning, 3);  // no entry: nothing made
    EXPECT_EQ(d.Inventory().count("Lightning"), 0u);
    d.SetBoosterAmount(Booster::BombShield, 3);
    // Setting zero is ignored, so the 3 stays; this call cannot empty a stock.
    d.SetBoosterAmount(Booster::BombShield, 0);
    EXPECT_EQ(d.Inventory().at("BombShield").m_Count, 3);
    EXPECT_TRUE(d.UseItem("BombShield", 3));
    EXPECT_FALSE(d.UseItem("BombShield", 1));
    // An item with no entry is refused even when none of it is asked for.
    EXPECT_FALSE(d.UseItem("Nothing", 0));
    EXPECT_EQ(d.Inventory().at("BombShield").m_Count, 0);
    // Gives one back, 0 to 1. The -1 that follows is ignored, and adding 2 makes the 3 checked
    // below.
    d.UnUseItem("BombShield");
    d.AddItemAmount(Booster::BombShield, -1);  // would reach 0: nothing
    d.AddItemAmount(Booster::BombShield, 2);
    EXPECT_EQ(d.Inventory().at("BombShield").m_Count, 3);
    EXPECT_TRUE(world.log().Contains("InventoryInfo 3"));

    d.AddItem("", 4);
    // Unlike SetBoosterAmount, AddItem creates a missing entry, even with a negative count.
    // HaveItem needs a count above zero, so it turns true only once -2 + 3 gives 1.
    d.AddItem("Bomb", -2);
    EXPECT_EQ(d.Inventory().at("Bomb").m_Count, -2);
    EXPECT_FALSE(d.HaveItem("Bomb"));
    d.AddItem("Bomb", 3);
    EXPECT_TRUE(d.HaveItem("Bomb"));
    EXPECT_FALSE(d.HaveItem(""));

    // Asking about or rejecting a booster has to work before any list exists.
    EXPECT_FALSE(d.IsBoosterOnUse(Booster::BombShield));
    d.RejectBooster(Booster::BombShield);
    d.AddBoosterToUse(Booster::BombShield);
    d.AddBoosterToUse(Booster::Lightning);
    d.AddBoosterToUse(Booster::BombShield);
    // The second BombShield is not added again, and the order of first picks is kept.
    EXPECT_EQ(*d.onUseBooster, (std::vector<Booster>{Booster::BombShield, Booster::Lightning}));
    d.RejectBooster(Booster::BombShield);
    EXPECT_FALSE(d.IsBoosterOnUse(Booster::BombShield));
    d.ResetBooster();
    EXPECT_TRUE(d.onUseBooster->empty());

    d.SetBestScore(GameMode::Zen, 10);
    d.SetBestScore(GameMode::Zen, 10);
    d.SetBestScore(GameMode::Zen, 5);
    // A value outside the known modes must leave all the scores as they were.
    d.SetBestScore(static_cast<GameMode>(9), 99);
    EXPECT_EQ(d.bestZen, 10);
    EXPECT_EQ(d.bestArcade + d.bestClassic, 0);

    struct Case {
        int start;
        int add;  // AddStamina
        int sub;  // SubStamina(int)
        int expected;
    };
    // SubStamina(int) takes a loss as a negative number: 2 + 1 - 1 gives 2. The rest trace the
    // limits: 4 + 3 stops at 5, 1 - 2 stops at 0, and adding -1 leaves 3.
    for (const Case c :
         {Case{4, 3, 0, 5}, Case{1, 0, -2, 0}, Case{3, -1, 0, 3}, Case{2, 1, -1, 2}}) {
        d.stamina = c.start;
        d.AddStamina(c.add);
        d.SubStamina(c.sub);
        EXPECT_EQ(d.stamina, c.expected) << c.start << " " << c.add << " " << c.sub;
    }
    d.stamina = 0;
    EXPECT_FALSE(d.SubStamina());
    EXPECT_FALSE(d.HaveStamina());
}

}  // namespace

namespace {

// The record after a launch whose lives timer has not started (and stored none), last saved
// `ago` seconds before now with `lives` lives.
class StaminaCalculateTest : public UserDataTest {
  protected:
    UserData& SavedAgo(std::int64_t ago, int lives) {
        UserData& d = Launch();
        StaminaCounter::Reset();
        // A stored timer alone is enough to stop StaminaCalculate from granting lives, so the keys
        // go as well as the static state.
        PlayerPrefs::DeleteKey("SAVE");
        PlayerPrefs::DeleteKey("UnlimitedLive");
        // Set after Launch, which would otherwise load its own values over them. A negative `ago`
        // puts the save in the future.
        d.stamina = lives;
        d.lastSyncTime = Now() - ago;
        return d;
    }
    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   engine::Time::Now().time_since_epoch())
            .count();
    }
};

TEST_F(StaminaCalculateTest, OneLifePerWholePeriodSinceTheSaveAndNeverTheSameTimeTwice) {
    // 5500 seconds hold three whole periods of 1800 with 100 over, so 1 life becomes 4. The
    // reference time may move only by the periods paid for; moving it to the present would lose
    // the 100.
    UserData& d = SavedAgo(3 * 1800 + 100, 1);
    EXPECT_EQ(d.StaminaCalculate(), 3);
    EXPECT_EQ(d.stamina, 4);
    EXPECT_EQ(d.StaminaCalculate(), 0);  // the same time again
    // 100 + 1699 is 1799, one second short of a life.
    world.clock().Advance(1699);
    EXPECT_EQ(d.StaminaCalculate(), 0);
    world.clock().Advance(1);  // the 100 s left over count toward the next life
    EXPECT_EQ(d.StaminaCalculate(), 1);
    EXPECT_EQ(d.stamina, 5);
}

TEST_F(StaminaCalculateTest, LivesStopAtFive) {
    UserData& d = SavedAgo(10 * 1800, 3);
    // The result counts lives granted, not periods passed: ten periods went by but only two lives
    // fit under five.
    EXPECT_EQ(d.StaminaCalculate(), 2);
    EXPECT_EQ(d.stamina, 5);
    world.clock().Advance(1800);
    EXPECT_EQ(d.StaminaCalculate(), 0);
    EXPECT_EQ(d.stamina, 5);
}

TEST_F(StaminaCalculateTest, NothingIsGrantedWithoutATimeToCountFromOrWhileTheTimerOwnsIt) {
    UserData& never = SavedAgo(0, 1);
    never.lastSyncTime = 0;  // never saved
    EXPECT_EQ(never.StaminaCalculate(), 0);
    UserData& back = SavedAgo(-4 * 1800, 1);  // the clock went back
    EXPECT_EQ(back.StaminaCalculate(), 0);
    EXPECT_EQ(back.stamina, 1);

    UserData& stored = SavedAgo(4 * 1800, 1);
    PlayerPrefs::SetString("SAVE", "2026-01-01 00:00:00?10?4");  // a timer to resume
    // Four periods have passed, yet the stored timer is to account for them; granting here too
    // would pay for the same time twice.
    EXPECT_EQ(stored.StaminaCalculate(), 0);
    EXPECT_EQ(stored.stamina, 1);

    UserData& running = SavedAgo(4 * 1800, 1);
    StaminaCounter::Init();
    // Read after Init, which may itself change the lives, so the check covers StaminaCalculate
    // alone.
    const int afterTimer = running.stamina;
    EXPECT_EQ(running.StaminaCalculate(), 0);
    EXPECT_EQ(running.stamina, afterTimer);
}

TEST_F(UserDataTest, CheckConnectionFollowsTheReachabilityService) {
    using engine::NetworkReachability;
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& [reach, expected] : cases) {
        engine::Reachability::SetOverride(reach);
        EXPECT_EQ(UserData::CheckConnection(), expected) << engine::EnumName(reach);
    }
    // The override is static and would reach later tests. The loop uses EXPECT, which does not
    // return on failure, so this line still runs after a mismatch.
    engine::Reachability::SetOverride(std::nullopt);
}

}  // namespace
