/*
 * Checks how coroutine routines are started, resumed, stopped and awaited by the world's
 * scheduler. StartRoutine runs a body up to its first wait; from then on a Step resumes it once
 * its wait is over. Runner's routines write to its own log, so the entries show which segments
 * have run, while Spawner tests a list that grows during a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
  public:
    std::vector<std::string> log;

    Routine Steps() {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
        co_await NextFrame();
        log.push_back("third");
    }
    Routine Scaled(double s) {
        co_await WaitForSeconds(s);
        log.push_back("scaled");
    }
    Routine Real(double s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Inner() {
        log.push_back("inner-start");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-start");
        // Starts Inner at once and goes on when it has ended, without a StartRoutine of its own.
        co_await Inner();
        log.push_back("outer-end");
    }
    // Has no end of its own, so it runs until something stops it.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine Fails() {
        // Waits first so that the throw happens in a later pass and not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine WaitsFor(RoutineHandle other) {
        co_await other;
        log.push_back("other done");
    }
    bool flag = false;
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    // Must stay ahead of runner, whose initializer uses it.
    TestWorld tw;
    Runner& runner = tw.world().CreateGameObject("R").AddComponent<Runner>();
};

TEST_F(RoutineTest, FirstSegmentRunsInsideStart) {
    auto h = runner.StartRoutine(runner.Steps());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.IsRunning());
    tw.Step();
    EXPECT_EQ(runner.log.back(), "second");
    tw.Step();
    EXPECT_EQ(runner.log.back(), "third");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealTimeGoesOn) {
    runner.StartRoutine(runner.Scaled(0.5));
    runner.StartRoutine(runner.Real(0.5));
    Time::SetTimeScale(0);
    // With the scale at 0 a whole second passes in real time but none in scaled time, so only the
    // real wait ends.
    tw.StepSeconds(1.0);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // Scaled time now runs from 0: 0.45 s is short of the 0.5 s wait, and the next 0.1 s takes it
    // to 0.55.
    tw.StepSeconds(0.45);
    EXPECT_EQ(runner.log.size(), 1u);
    tw.StepSeconds(0.1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, StopsOnDeactivateByNameAndByHandle) {
    auto h = runner.StartRoutine(runner.Forever());
    runner.StartRoutine("named", runner.Forever());
    tw.Step();
    // Two routines tick once when started and once in the Step, which makes 4. With one stopped,
    // the next Step adds a single tick, and after both are stopped the count stays at 5.
    EXPECT_EQ(runner.log.size(), 4u);
    runner.StopRoutine("named");
    tw.Step();
    EXPECT_EQ(runner.log.size(), 5u);
    runner.StopRoutine(h);
    tw.Step();
    EXPECT_EQ(runner.log.size(), 5u);
    EXPECT_FALSE(h.IsRunning());

    runner.StartRoutine(runner.Forever());
    runner.gameObject().SetActive(false);
    // Deactivation ends the routine for good: the sixth entry is the tick from its start, and
    // reactivating adds none.
    runner.gameObject().SetActive(true);
    tw.Step(3);
    EXPECT_EQ(runner.log.size(), 6u);
}

TEST_F(RoutineTest, DisablingTheBehaviourAloneKeepsItsRoutines) {
    runner.StartRoutine(runner.Forever());
    runner.SetEnabled(false);
    tw.Step(2);
    // One tick at the start and one for each of the two Steps, although the behaviour is disabled.
    EXPECT_EQ(runner.log.size(), 3u);
}

TEST_F(RoutineTest, StartOnInactiveObjectFailsWithALogLine) {
    runner.gameObject().SetActive(false);
    // Calling Steps only creates the routine. Its body has not begun when StartRoutine refuses it,
    // so not even "first" is logged.
    auto h = runner.StartRoutine(runner.Steps());
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(runner.log.empty());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndAnotherCanBeAwaited) {
    auto outer = runner.StartRoutine(runner.Outer());
    runner.StartRoutine(runner.WaitsFor(outer));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer-start", "inner-start"}));
    tw.Step();
    // The waiter comes later in the same pass, so it goes on in the frame the other ends.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end",
                                                    "outer-end", "other done"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndStopped) {
    auto h = runner.StartRoutine(runner.Fails());
    tw.Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Runner routine failed: broken"));
}

TEST_F(RoutineTest, WaitUntilResumesWhenConditionHolds) {
    runner.StartRoutine(runner.Until());
    tw.Step(3);
    EXPECT_TRUE(runner.log.empty());
    // A plain field with no signal attached; the condition is asked again during the next Step.
    runner.flag = true;
    tw.Step();
    EXPECT_EQ(runner.log, (std::vector<std::string>{"until"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    auto h = runner.StartRoutine(runner.Forever());
    // The object goes at the end of the first frame, so runner must not be used after the Step.
    // The handle can still be asked.
    Object::Destroy(&runner.gameObject());
    tw.Step(2);
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace

namespace {

// Starts many routines from inside a pass, so the scheduler's list grows under the routine
// that is running; each child counts its frames and the spawner goes on after its waits.
class Spawner : public Behaviour {
  public:
    int childFrames = 0;
    int spawnerFrames = 0;
    Routine Child() {
        for (int i = 0; i < 2; ++i) {
            ++childFrames;
            co_await NextFrame();
        }
    }
    // Each child runs its first segment inside StartRoutine, so the list gains 100 entries while
    // this routine is the one being run.
    Routine Spawn() {
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 100; ++i)
                StartRoutine(Child());
            ++spawnerFrames;
            co_await NextFrame();
            co_await WaitForSeconds(0);  // through the general path too
        }
    }
};

TEST(RoutineGrowthTest, RoutinesStartedDuringAPassRunAndTheRunningOneGoesOn) {
    TestWorld tw;
    // Create is not told which world to use, so tw has to exist before it.
    Spawner& s = GameObject::Create("S").AddComponent<Spawner>();
    s.StartRoutine(s.Spawn());
    // More frames than the three rounds with their two waits each need, so the last children
    // finish as well.
    tw.Step(12);
    EXPECT_EQ(s.spawnerFrames, 3);
    EXPECT_EQ(s.childFrames, 3 * 100 * 2);
    EXPECT_EQ(tw.world().routines().RunningCount(), 0u);
}

}  // namespace
