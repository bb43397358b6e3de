/*
 * Tests the Stamina counter, which keeps a count and the time of its last refill and stores both
 * as one text under a single key. The tests write that text, construct a counter from it, move the
 * simulated clock and compare count, time, stored text and the counts sent through the static
 * event. Refills happen only when UpdateStamina or GetStamina is called, not by themselves. The
 * numbers assume a cap of 6 and a period of 600 seconds.
 */
#include "data/Stamina.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigConstant.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;

class StaminaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        token = Stamina::changeStaminaEvent.Add([this](int n) { events.push_back(n); });
    }
    // The event is static and the handler captures this fixture, so it must be removed before the
    // fixture goes away.
    void TearDown() override { Stamina::changeStaminaEvent.Remove(token); }

    static DateTime Now() { return DateTime::FromTimePoint(engine::Time::Now(), true); }
    // A local date `seconds` before now.
    static DateTime Ago(double seconds) {
        // Going through whole milliseconds keeps fractions of a second that a cast to seconds
        // would cut off.
        return DateTime::FromTimePoint(
            engine::Time::Now() - std::chrono::milliseconds(static_cast<long long>(seconds * 1000)),
            true);
    }
    // Mirrors the stored format: seven parts without zero padding, and no milliseconds.
    static std::string Stored(int count, const DateTime& t) {
        return std::to_string(count) + ";" + std::to_string(t.year) + ";" +
               std::to_string(t.month) + ";" + std::to_string(t.day) + ";" +
               std::to_string(t.hour) + ";" + std::to_string(t.minute) + ";" +
               std::to_string(t.second);
    }
    // A counter read back from a stored text.
    static Stamina With(const std::string& stored) {
        // The constructor reads the key, so the text has to be stored first.
        PlayerPrefs::SetString(Stamina::kPrefKey, stored);
        return Stamina();
    }

    engine::TestWorld world;
    std::vector<int> events;
    engine::EventToken token{};
};

TEST_F(StaminaTest, ReadsTheStoredText) {
    const DateTime now = Now();
    struct Case {
        const char* what;
        std::string stored;
        int count;
        DateTime time;
    };
    // Count and date fail separately: a bad count gives 0, a bad date keeps the 5 and takes the
    // present time. With the wrong number of parts nothing is used and the count is the initial
    // 16. 30 February consists of valid numbers, so only the calendar check rejects it.
    const Case cases[] = {
        {"nothing stored", "", 16, now},
        {"a whole text", "5;2017;3;9;14;5;0", 5, DateTime{2017, 3, 9, 14, 5, 0, 0}},
        {"count not a number", "x;2017;3;9;14;5;0", 0, now},
        {"date part not a number", "5;2017;x;9;14;5;0", 5, now},
        {"not seven parts", "5;2017;3;9;14;5", 16, now},
        {"no calendar date", "5;2017;2;30;14;5;0", 5, now},
    };
    for (const Case& c : cases) {
        const Stamina s = With(c.stored);
        EXPECT_EQ(s.StaminaAmount(), c.count) << c.what;
        EXPECT_EQ(s.updateTime, c.time) << c.what;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "not a calendar date"));
}

TEST_F(StaminaTest, ANewCounterAboveTheCapNeitherRefillsNorTakesUnforcedUnits) {
    PlayerPrefs::DeleteKey(Stamina::kPrefKey);
    Stamina s;
    // 16 is above the cap, so neither the unforced unit nor 100000 seconds change anything, and
    // nothing is stored or announced. Only the forced call gets through.
    s.AddStamina(1, false);
    world.clock().Advance(100000);
    s.UpdateStamina();
    EXPECT_EQ(s.StaminaAmount(), 16);
    EXPECT_FALSE(PlayerPrefs::HasKey(Stamina::kPrefKey));
    EXPECT_TRUE(events.empty());
    s.AddStamina(1, true);
    EXPECT_EQ(s.StaminaAmount(), 17);
    EXPECT_EQ(events, std::vector<int>{17});
}

TEST_F(StaminaTest, SpendingFromFullStartsTheRefillPeriod) {
    Stamina s = With(Stored(6, DateTime{2017, 3, 9, 14, 5, 0, 0}));
    ASSERT_TRUE(s.SubStamina());
    EXPECT_EQ(s.StaminaAmount(), 5);
    // Leaving the full state restarts the period. If the date from 2017 were kept, the spent unit
    // would come back at the next update.
    EXPECT_EQ(s.updateTime, Now());
    EXPECT_EQ(PlayerPrefs::GetString(Stamina::kPrefKey), Stored(5, Now()));

    world.clock().Advance(1500);  // two and a half periods, but only one unit of room
    s.UpdateStamina();
    EXPECT_EQ(s.StaminaAmount(), 6);
    // 1500 is 2 x 600 + 300. The second unit finds no room and is lost, but the 300 seconds still
    // count towards the next period.
    EXPECT_EQ(s.updateTime, Ago(300));
    EXPECT_EQ(events, (std::vector<int>{5, 6}));
}

TEST_F(StaminaTest, RefillCarriesThePartOfAPeriodAlreadyGone) {
    // 1700 is 2 x 600 + 500: two units raise 3 to 5 and the time moves to 500 seconds ago. Another
    // 99 make 599, one short of a period.
    Stamina s = With(Stored(3, Ago(1700)));
    EXPECT_EQ(s.GetStamina(), 5);
    EXPECT_EQ(s.updateTime, Ago(500));
    EXPECT_EQ(PlayerPrefs::GetString(Stamina::kPrefKey), Stored(5, Ago(500)));
    // Less than a period since: nothing.
    events.clear();
    world.clock().Advance(99);
    s.UpdateStamina();
    EXPECT_EQ(s.StaminaAmount(), 5);
    EXPECT_TRUE(events.empty());
}

TEST_F(StaminaTest, AddingAndSpendingEdges) {
    Stamina low = With(Stored(3, Now()));
    low.AddStamina(-10, false);
    EXPECT_EQ(low.StaminaAmount(), 0);
    EXPECT_FALSE(low.SubStamina());
    EXPECT_EQ(low.StaminaAmount(), 0);

    Stamina full = With(Stored(6, Now()));
    full.AddStamina(2, false);  // at the cap, not above it: no upper limit
    EXPECT_EQ(full.StaminaAmount(), 8);
    full.AddStamina(1, false);  // above the cap now
    EXPECT_EQ(full.StaminaAmount(), 8);
    // The refused spend at 0 and the ignored unit above the cap raise no event.
    EXPECT_EQ(events, (std::vector<int>{0, 8}));
}

TEST_F(StaminaTest, NextTurnAndAPeriodThatIsNotPositive) {
    Stamina s = With("2;2017;3;9;14;55;0");
    // 14:55 plus 600 seconds is five past three; the minutes are printed without a leading zero.
    EXPECT_EQ(s.GetTimeNextTurn(), "15:5");
    ConfigConstant::staminaTimeLoop = 0;
    EXPECT_EQ(s.GetStamina(), 2);
    // The period is a static shared with the other tests, so it is put back.
    ConfigConstant::staminaTimeLoop = 600;
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "refill period"));
}

}  // namespace
