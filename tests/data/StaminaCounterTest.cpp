/*
 * Drives the static StaminaCounter with a simulated clock and checks the lives in UserData, the
 * end of the running timer and the events it raises. The counter's state is process-wide and the
 * player record sits behind UserData::instance, so both are cleared around each test. A restart is
 * played by saving, advancing the clock and calling Relaunch, which leaves PlayerPrefs as the only
 * link between the two sessions. Handlers must be added after Reset and before Launch, because
 * resuming a stored timer can already raise events.
 */
#include <gtest/gtest.h>

#include "data/StaminaCounter.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using engine::PlayerPrefs;
using Clock = std::chrono::system_clock;

namespace {

// Measured against the engine's time, which the tests move by hand. The result is negative once
// the moment has passed.
double SecondsUntil(Clock::time_point t) {
    return std::chrono::duration<double>(t - engine::Time::Now()).count();
}

class StaminaCounterTest : public ::testing::Test {
  protected:
    // Reset comes first because it also drops subscribers; handlers added before it would be lost.
    void SetUp() override {
        StaminaCounter::Reset();
        UserData::instance.reset();
        StaminaCounter::lifeLb.Add([this] { events.push_back("life"); });
        StaminaCounter::fullTime.Add([this] { events.push_back("full"); });
    }
    // The handlers capture this fixture, so Reset has to remove them before the fixture is
    // destroyed.
    void TearDown() override {
        UserData::instance.reset();
        StaminaCounter::Reset();
    }
    // A launch with the record in the store; the counter's own events are kept.
    UserData& Launch() {
        UserData::Init();
        return *UserData::instance;
    }
    // A later process: in-process state is gone, the store stays.
    UserData& Relaunch() {
        // Reset threw away the handlers along with the rest, so they are added again before the
        // launch that may fire them.
        StaminaCounter::Reset();
        StaminaCounter::lifeLb.Add([this] { events.push_back("life"); });
        StaminaCounter::fullTime.Add([this] { events.push_back("full"); });
        return Launch();
    }

    engine::TestWorld world;
    std::vector<std::string> events;
};

TEST_F(StaminaCounterTest, SpendingAndGivingBackLives) {
    StaminaCounter::UpdateStamina(-1);  // no record: nothing
    EXPECT_FALSE(StaminaCounter::update);

    UserData& d = Launch();
    StaminaCounter::UpdateStamina(-1);
    // A new record starts with 5 lives. Spending the first one starts a timer of 1800 seconds.
    EXPECT_EQ(d.stamina, 4);
    EXPECT_TRUE(StaminaCounter::update);
    EXPECT_NEAR(SecondsUntil(StaminaCounter::finishTime), 1800, 1e-6);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, "4>=5"));

    const auto firstEnd = StaminaCounter::finishTime;
    world.clock().Advance(100);
    StaminaCounter::UpdateStamina(-1);
    EXPECT_EQ(d.stamina, 3);
    EXPECT_EQ(StaminaCounter::finishTime, firstEnd);  // the running timer goes on
    StaminaCounter::UpdateStamina(1);
    EXPECT_EQ(d.stamina, 4);
    EXPECT_TRUE(events.empty());
    // 4 + 5 would be 9, but lives stop at 5. Reaching the cap raises both events and ends the
    // timer, while the step from 3 to 4 just before raised none.
    StaminaCounter::UpdateStamina(5);
    EXPECT_EQ(d.stamina, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"life", "full"}));
    EXPECT_FALSE(StaminaCounter::update);

    // With no lives left the count stays at 0 instead of going negative, yet the timer starts
    // because lives are missing.
    d.stamina = 0;
    StaminaCounter::UpdateStamina(-1);
    EXPECT_EQ(d.stamina, 0);
    EXPECT_TRUE(StaminaCounter::update);
}

TEST_F(StaminaCounterTest, UnlimitedPeriodFreezesLives) {
    UserData& d = Launch();
    StaminaCounter::AddUnlimitedLive(3600);
    const auto end = StaminaCounter::finishTime;
    StaminaCounter::UpdateStamina(-1);
    StaminaCounter::UpdateStamina(1);
    EXPECT_EQ(d.stamina, 5);
    EXPECT_TRUE(events.empty());
    world.clock().Advance(60);
    // A second grant is added to the end of the first, not to the present: although 60 seconds
    // have passed, the end moves by the full 3600.
    StaminaCounter::AddUnlimitedLive(3600);
    EXPECT_EQ(StaminaCounter::finishTime - end, std::chrono::seconds(3600));
}

TEST_F(StaminaCounterTest, LivesComeBackOnePerPeriodWhileTheCounterRuns) {
    UserData& d = Launch();
    // Needed here because the timer is advanced by a component that the stepped world updates; the
    // static calls alone give no lives back over time.
    auto& counter = engine::GameObject::Create("Lives").AddComponent<StaminaCounter>();
    ASSERT_EQ(StaminaCounter::Instance().get(), &counter);
    std::vector<double> left;
    StaminaCounter::upTimeLb.Add([&](StaminaCounter::TimeSpan ts) { left.push_back(ts.count()); });

    StaminaCounter::UpdateStamina(-1);
    StaminaCounter::UpdateStamina(-1);
    // After 1799 of the 1800 seconds the last reported remainder is 1. Two more steps cross the
    // deadline and lives go from 3 to 4.
    world.StepSeconds(1799, 1.0);
    EXPECT_EQ(d.stamina, 3);
    ASSERT_FALSE(left.empty());
    EXPECT_NEAR(left.back(), 1.0, 1e-6);
    world.Step(2, 1.0);
    EXPECT_EQ(d.stamina, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"life", "full"}));
    // The tolerance of one whole step allows the next period to be counted either from the
    // deadline or from the step that noticed it.
    EXPECT_NEAR(SecondsUntil(StaminaCounter::finishTime), 1799, 1.0);
    world.StepSeconds(1800, 5.0);
    EXPECT_EQ(d.stamina, 5);
    EXPECT_FALSE(StaminaCounter::update);

    // The unlimited period ends with full lives.
    d.stamina = 2;
    StaminaCounter::AddUnlimitedLive(10);
    // Clears the events of the earlier refills, so the list below shows that the end of the
    // unlimited period raises "full" without "life".
    events.clear();
    world.StepSeconds(11, 1.0);
    EXPECT_FALSE(StaminaCounter::unlimitedLive);
    EXPECT_EQ(d.stamina, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"full"}));
}

TEST_F(StaminaCounterTest, TheRefillTimerIsResumedAtTheNextLaunch) {
    struct Case {
        int lives;           // when saved
        double spentBefore;  // seconds the timer had run when saved
        double away;         // seconds until the next launch
        int expectedLives;
        double expectedNext;  // seconds to the next life, 0: none
    };
    // A row's outcome depends on the total of spentBefore and away. In the third, 1000 + 500
    // leaves 300 of 1800. In the fourth, 9000 covers the 7200 needed for four lives. The last
    // lands exactly on the deadline, 1799 + 1, and that already counts.
    const Case cases[] = {
        {3, 0, 4000, 5, 0},      // 1800 + 1800 fill both missing lives
        {2, 0, 4000, 4, 1400},   // two of three back, the third 1400 s later
        {2, 1000, 500, 2, 300},  // the stored timer still runs
        {1, 0, 9000, 5, 0},      // the cap
        {4, 1799, 1, 5, 0},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        UserData& d = Relaunch();
        // One life too many is set and then spent, so that UpdateStamina starts the timer itself.
        // Writing c.lives directly would leave no timer to save.
        d.stamina = c.lives + 1;
        StaminaCounter::UpdateStamina(-1);
        world.clock().Advance(c.spentBefore);
        UserData::SaveData();
        EXPECT_TRUE(PlayerPrefs::HasKey("SAVE"));
        world.clock().Advance(c.away);

        UserData& r = Relaunch();
        EXPECT_EQ(r.stamina, c.expectedLives) << c.lives << " " << c.away;
        // The launch consumes the stored timer, so it cannot be credited a second time.
        EXPECT_FALSE(PlayerPrefs::HasKey("SAVE"));
        if (c.expectedNext > 0) {
            EXPECT_TRUE(StaminaCounter::update);
            EXPECT_NEAR(SecondsUntil(StaminaCounter::finishTime), c.expectedNext, 1e-3);
        } else {
            EXPECT_FALSE(StaminaCounter::update) << c.lives << " " << c.away;
        }
    }
}

TEST_F(StaminaCounterTest, TheUnlimitedPeriodIsResumedOrEnded) {
    UserData& d = Launch();
    d.stamina = 2;
    StaminaCounter::AddUnlimitedLive(3600);
    world.clock().Advance(600);
    UserData::SaveData();
    // Two lives are missing, but during an unlimited period that period is what gets stored, under
    // its own key.
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVE"));
    world.clock().Advance(1000);
    Relaunch();
    EXPECT_TRUE(StaminaCounter::unlimitedLive);
    // 3600 - 600 - 1000 leaves 2000 seconds, so the time between the sessions counts too.
    EXPECT_NEAR(SecondsUntil(StaminaCounter::finishTime), 2000, 1e-3);
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlimitedLive"));

    UserData::SaveData();
    // 2500 seconds exceed the 2000 left, so the period ended while away: the launch fills the
    // lives from 2 to 5 and raises "full" alone.
    world.clock().Advance(2500);
    events.clear();
    UserData& r = Relaunch();
    EXPECT_FALSE(StaminaCounter::unlimitedLive);
    EXPECT_EQ(r.stamina, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"full"}));
    // Saving with full lives leaves no stale timer behind.
    UserData::SaveData();
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVE"));
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlimitedLive"));
}

TEST_F(StaminaCounterTest, AnUnreadableTimerIsDroppedAndLivesStay) {
    // Four kinds of damage: no structure at all, a part that is not a number, a month 13, and a
    // missing last part.
    for (const char* bad : {"garbage", "2026-01-01 00:00:00?x?2", "2026-13-01 00:00:00?10?2",
                            "2026-01-01 00:00:00?10"}) {
        PlayerPrefs::DeleteAll();
        // The count is stored under its own key, which is why it survives a damaged timer.
        PlayerPrefs::SetInt("stamina", 2);
        PlayerPrefs::SetString("SAVE", bad);
        UserData& d = Relaunch();
        EXPECT_EQ(d.stamina, 2) << bad;
        EXPECT_FALSE(PlayerPrefs::HasKey("SAVE")) << bad;
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "SAVE unreadable")) << bad;
        // Lives are missing, so a fresh timer runs.
        EXPECT_NEAR(SecondsUntil(StaminaCounter::finishTime), 1800, 1e-3);
    }
}

// A stored number out of range (edited or damaged store) is no timer: no life is given back
// at once, nothing overflows, and a warning names the key.
TEST_F(StaminaCounterTest, AnOutOfRangeTimerCountsAsNoTimer) {
    // NaN needs its own case because it compares false with both ends of a range, so a plain "too
    // small or too large" test lets it through.
    for (const char* left : {"1e300", "-1e300", "nan", "-5"}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("stamina", 2);
        PlayerPrefs::SetString("SAVE", std::string("2026-01-01 00:00:00?") + left + "?3");
        world.log().Clear();
        UserData& d = Relaunch();
        EXPECT_EQ(d.stamina, 2) << left;
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "SAVE: a timer of")) << left;
        EXPECT_NEAR(SecondsUntil(StaminaCounter::finishTime), 1800, 1e-3) << left;

        // The same values again under the other key, whose text has two parts instead of three.
        // The store and the log are cleared so that the warning can come only from this key.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("stamina", 2);
        PlayerPrefs::SetString("UnlimitedLive", std::string("2026-01-01 00:00:00?") + left);
        world.log().Clear();
        UserData& u = Relaunch();
        EXPECT_FALSE(StaminaCounter::unlimitedLive) << left;
        EXPECT_EQ(u.stamina, 2) << left;
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "UnlimitedLive: a timer of"))
            << left;
    }
    // A huge unlimited period given at run time is held to the longest timer, not overflowed.
    PlayerPrefs::DeleteAll();
    Relaunch();
    StaminaCounter::AddUnlimitedLive(1e300);
    // Only the sign is checked: the end must lie in the future, whatever the longest timer is.
    EXPECT_GT(SecondsUntil(StaminaCounter::finishTime), 0);
}

}  // namespace
