/*
 * Checks how the machine container hands play from one pattern to the next: the hold before each,
 * the wrap to the first, pauses, a second set-up and a reset. Time is measured by stepping a
 * manual clock and asking after each step which pattern runs. The shared fixture fills the tables
 * and builds two patterns but starts nothing, so the first hold begins when a test starts the
 * machines.
 */
#include <string>
#include <vector>

#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

// A power of two, so the summed seconds carry no rounding error.
constexpr double kRotationStep = 1.0 / 16;
// The id is left off so that a test can put its own in front. Turns lie 9 s apart, longer than the
// 4 s a pattern lives.
const std::string kIdle =
    "\t0\t0\t9\t9\t0\t1\t2\t0\t800\t800\t0\t-15.5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n";

struct TwoPatterns : Field {
    TwoPatterns() {
        Machines("1" + kIdle + "2" + kIdle);
        Patterns("1\tA\t1\t4\n2\tB\t2\t4\n");
        machines->InitBottles({BottleData{}});
        machines->InitPatterns({{1}, {2}});
    }
    // Gives the id of the first running pattern. The tables number from 1, so 0 is free to mean
    // that none runs, and Until(0) waits for a pattern to stop.
    int Running() const {
        for (std::size_t i = 0; i < machines->patterns.size(); ++i)
            if (machines->patterns[i]->isRun) return machines->patterns[i]->data->id;
        return 0;
    }
    // Seconds stepped until pattern `id` runs.
    double Until(int id) {
        // Gives up after 60 s, so a pattern that does not start fails the time check instead of
        // hanging the test.
        double t = 0;
        while (Running() != id && t < 60) {
            tw.Step(1, kRotationStep);
            t += kRotationStep;
        }
        return t;
    }
};

TEST(PatternRotationTest, PatternsRunInTurnWithAHoldBetween) {
    TwoPatterns f;
    f.machines->StartAllMachine();
    EXPECT_NEAR(f.Until(1), 2.0, kRotationStep);
    // 4 s of life plus the 2 s hold, with one step of slack for each of the two changes.
    EXPECT_NEAR(f.Until(2), 4.0 + 2.0, 2 * kRotationStep);
    EXPECT_NEAR(f.Until(1), 4.0 + 2.0, 2 * kRotationStep);  // wraps to the first
    EXPECT_EQ(f.machines->patterns.size(), 2u);
}

TEST(PatternRotationTest, APauseDuringTheHoldWaitsTheWholeHoldAgain) {
    TwoPatterns f;
    f.machines->StartAllMachine();
    f.tw.StepSeconds(1, kRotationStep);  // half-way through the first hold
    ASSERT_TRUE(f.machines->patternOnHold);
    f.machines->PauseAllMachine();
    f.tw.StepSeconds(5, kRotationStep);
    EXPECT_EQ(f.Running(), 0);
    f.machines->EndPause();
    // A hold that went on from where it stopped would give 1 s here.
    EXPECT_NEAR(f.Until(1), 2.0, kRotationStep);
}

TEST(PatternRotationTest, APausedPatternKeepsItsClock) {
    TwoPatterns f;
    f.machines->StartAllMachine();
    f.Until(1);
    f.tw.StepSeconds(3, kRotationStep);
    f.machines->PauseAllMachine();
    EXPECT_FALSE(f.Machine(0, 0)->isRun);
    // Longer than the pattern's whole life, so a clock that ran on through the pause would leave
    // nothing of it.
    f.tw.StepSeconds(10, kRotationStep);
    f.machines->EndPause();
    // One second of the pattern's four was left.
    EXPECT_NEAR(f.Until(0), 1.0, 2 * kRotationStep);
}

TEST(PatternRotationTest, NestedPausesResumeOnlyAtTheLastEnd) {
    // A frenzy pauses the level, then the player pauses and resumes: the level stays paused
    // until the frenzy's own end.
    TwoPatterns f;
    f.machines->StartAllMachine();
    f.Until(1);
    f.machines->PauseAllMachine();  // the frenzy
    f.machines->PauseAllMachine();  // the player
    f.machines->EndPause();         // the player's resume
    EXPECT_FALSE(f.Machine(0, 0)->isRun);
    EXPECT_EQ(f.Running(), 0);
    f.machines->EndPause();  // the frenzy's end
    EXPECT_TRUE(f.Machine(0, 0)->isRun);
    EXPECT_EQ(f.Running(), 1);
}

TEST(PatternRotationTest, ASecondSetUpStartsFromTheLevelsOwnPatterns) {
    TwoPatterns f;
    f.machines->StartAllMachine();
    f.Until(1);
    f.machines->InitPatterns({{1}, {2}});
    f.tw.Step(1, kRotationStep);  // the old patterns' objects are gone
    EXPECT_EQ(f.machines->patterns.size(), 2u);
    EXPECT_EQ(f.machines->container->children().size(), 2u);
    EXPECT_FALSE(f.machines->curPattern);
    EXPECT_EQ(f.Running(), 0);
    f.machines->StartAllMachine();
    EXPECT_NEAR(f.Until(1), 2.0, kRotationStep);
}

TEST(PatternRotationTest, GroupsPickOneIdEachAndUnknownIdsFireNothing) {
    Field f;
    Field::Machines("1" + kIdle);
    Field::Patterns("1\tA\t1;1\t0\n");
    // The empty group makes no pattern, so three groups give two. The others hold one id each,
    // which leaves nothing to chance in the pick.
    f.machines->InitPatterns({{}, {1}, {99}});
    ASSERT_EQ(f.machines->patterns.size(), 2u);
    EXPECT_EQ(f.machines->patterns[0]->machines.size(), 2u);  // the same id twice: two machines
    EXPECT_EQ(f.machines->patterns[0]->gameObject().name(), "pattern 1");
    EXPECT_TRUE(f.machines->patterns[1]->machines.empty());
    EXPECT_TRUE(f.tw.log().Contains("Pattern 99 has no record"));
}

TEST(PatternRotationTest, ResetAtTimeUpStopsEverything) {
    TwoPatterns f;
    f.machines->StartAllMachine();
    f.Until(1);
    f.machines->ResetAllMachine();
    // Far beyond the 6 s of one life and hold, so a hand-over still pending would have come due.
    f.tw.StepSeconds(20, kRotationStep);
    EXPECT_EQ(f.Running(), 0);
    EXPECT_FALSE(f.Machine(0, 0)->isRun);
}

}  // namespace
}  // namespace machines_test
