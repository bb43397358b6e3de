// The level clock through pauses, tutorial pauses and the frozen clock; the start guard.
#include <algorithm>
#include <functional>
#include <vector>

#include "PlayFixture.h"
#include "engine/core/Log.h"

namespace playtest {
namespace {

using engine::LogLevel;
using engine::Time;

class ClockTest : public PlayFixture {
  protected:
    // Steps `seconds` and fails when the clock ever reads less than the frame before.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            const float before = Clock();
            tw.Step(1, kDt);
            ASSERT_GE(Clock(), before) << "the clock went back at " << tw.clock().Seconds();
        }
    }
};

struct ClockCase {
    const char* name;
    // Steps of (seconds to run, then an action); the clock expected at the end.
    std::vector<std::pair<double, std::function<void(GamePlayManager&)>>> steps;
    float expected;
};

TEST_F(ClockTest, PausesAndFreezesHoldTheClockOnceAndNeverMoveItBack) {
    const auto pause = [](GamePlayManager& g) { g.Pause(true); };
    const auto endPause = [](GamePlayManager& g) { g.EndPause(); };
    const auto tut = [](GamePlayManager& g) { g.TutorialPause(); };
    const auto endTut = [](GamePlayManager& g) { g.EndTutorial(); };
    const auto freeze = [](GamePlayManager& g) { g.BeginFrozenClock(); };
    const auto unfreeze = [](GamePlayManager& g) { g.EndFrozenClock(); };
    const auto none = [](GamePlayManager&) {};
    const std::vector<ClockCase> cases = {
        {"no stop", {{5.5, none}}, 5},
        {"a 10 s pause keeps the clock", {{5.5, pause}, {10, endPause}, {0.1, none}}, 5},
        {"the clock goes on after a pause", {{5.5, pause}, {10, endPause}, {1.0, none}}, 6},
        // The freeze from 3.2 to 16.2 with a pause inside it: 3.2 s played, then 1 more.
        {"a long pause inside a freeze",
         {{3.2, freeze}, {2, pause}, {10, endPause}, {1, unfreeze}, {1.0, none}},
         4},
        {"a pause that outlasts a freeze",
         {{3.2, freeze}, {2, pause}, {0, unfreeze}, {10, endPause}, {1.0, none}},
         4},
        {"a pause inside a tutorial pause",
         {{2.5, tut}, {1, pause}, {2, endPause}, {2, endTut}, {0.1, none}},
         2},
        {"a tutorial ended without its own end of pause",
         {{2.5, tut}, {1, pause}, {2, endTut}, {1.0, none}},
         3},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1);
        for (const auto& [seconds, action] : c.steps) {
            Run(seconds);
            action(*gpm);
        }
        EXPECT_EQ(Clock(), c.expected);
        Time::SetTimeScale(1);
    }
}

TEST_F(ClockTest, EachEndOfPauseRestoresTheScaleOfItsOwnStart) {
    Play(1);
    tw.Step(10, kDt);
    Time::SetTimeScale(0.5f);  // a freeze runs
    gpm->Pause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    gpm->EndPause();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Time::SetTimeScale(1);  // the freeze ends
    gpm->TutorialPause();
    tw.Step(10, kDt);
    gpm->EndTutorial();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // An end of pause with no pause leaves the scale alone.
    Time::SetTimeScale(0.7f);
    gpm->EndPause();
    EXPECT_EQ(Time::timeScale(), 0.7f);
}

TEST_F(ClockTest, PlayStartsOncePerSetUp) {
    Play(1);
    tw.StepSeconds(3.5, kDt);
    gpm->StartGame();
    tw.Step(1, kDt);
    EXPECT_EQ(Clock(), 3);
    EXPECT_EQ(gpm->startCount, 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "play has already started"), 1);
    // A new set-up allows one new start.
    gpm->Init();
    gpm->StartGame();
    tw.Step(1, kDt);
    EXPECT_EQ(gpm->startCount, 2);
    EXPECT_EQ(Clock(), 0);
}

TEST_F(ClockTest, AMissingOrUnknownLevelGoesBackToTheMenu) {
    for (const engine::Value& param : {engine::Value(), engine::Value("abc"), engine::Value(99)}) {
        sceneManager->param = param;
        gpm->Init();
        gpm->StartGame();
        EXPECT_FALSE(gpm->isStarted);
        EXPECT_EQ(gpm->levelConfig, nullptr);
    }
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "back to the main menu"), 3);
    EXPECT_TRUE(tw.log().Contains("level 99 is not in the level table"));
    EXPECT_EQ(gpm->startCount, 0);
    // A text that is a whole number names its level.
    sceneManager->param = engine::Value("3");
    gpm->Init();
    ASSERT_NE(gpm->levelConfig, nullptr);
    EXPECT_EQ(gpm->level, 3);
}

TEST_F(ClockTest, WarningsAndTimeUpOfATimeLevel) {
    Play(2);  // 12 s
    bool won = false;
    rules().onEndGame.Bind([&](bool win, int, float wait) { won = win && wait == 1.0f; });
    tw.StepSeconds(2.5, kDt);
    EXPECT_TRUE(rules().playSound10s);
    EXPECT_FALSE(rules().playSound5s);
    tw.StepSeconds(5, kDt);
    EXPECT_TRUE(rules().playSound5s);
    ASSERT_TRUE(tw.StepUntil([&] { return !gpm->isRun; }, 400, kDt));
    EXPECT_EQ(Clock(), 12);
    ASSERT_TRUE(tw.StepUntil([&] { return won; }, 200, kDt));
}

}  // namespace
}  // namespace playtest
