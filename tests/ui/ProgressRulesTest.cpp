/*
 * Pins the rules that turn a finished level into progress: whether it was won, which level counts
 * as reached afterwards, and which level Replay and Next start. The tests run tables of cases
 * against small level tables loaded from text, so the end of a table and a missing level can be
 * tested. The middle test joins two steps, feeding the verdict of GameResultManager into
 * LevelProgress.
 */
#include <gtest/gtest.h>

#include "cmd/GameRegistration.h"
#include "data/ConfigLevel.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "ui/dialogs/LevelProgress.h"

namespace {

// Levels 1 to 5 only.
const ConfigLevel& FiveLevels() {
    tavimor::RegisterAll();
    static ConfigLevel table;
    // The static table outlives each test, so it is loaded on the first call and handed back as it
    // is later.
    if (!table.Records().empty()) return table;
    table.LoadFromString(
        "level\ttime\tlive\treward\tscorePass\tmissions\tmachines\tbottles\tbackground\teffects\t"
        "effectsRate\tamountDog\tpatterns\tmaxDog\tbossID\teffectPatterns\n"
        "1\t60\t0\t60\t150\t\t\t\t1\t\t0\t0\t\t0\t0\t\n"
        "2\t60\t0\t60\t150\t\t\t\t1\t\t0\t0\t\t0\t0\t\n"
        "3\t60\t0\t60\t150\t\t\t\t1\t\t0\t0\t\t0\t0\t\n"
        "4\t60\t0\t60\t150\t\t\t\t1\t\t0\t0\t\t0\t0\t\n"
        "5\t60\t0\t60\t150\t\t\t\t1\t\t0\t0\t\t0\t0\t\n");
    return table;
}

// A win gives the higher of the reached level and the played level plus one, held to the last
// level of the table: reached 3 and played 4 gives 5, reached 3 and played 1 stays 3, and 5 stays
// 5. Zen wins and losses change nothing.
TEST(ProgressRulesTest, TheReachedLevelMovesOnlyOnAWinAndNeverDown) {
    const ConfigLevel& table = FiveLevels();
    struct Case {
        const char* what;
        int reached, played;
        bool won, zen;
        int after;
    } const cases[] = {
        {"win at the reached level", 3, 3, true, false, 4},
        {"win below the reached level", 3, 1, true, false, 3},
        {"win above the reached level", 3, 4, true, false, 5},
        {"loss at the reached level", 3, 3, false, false, 3},
        {"loss below the reached level", 3, 1, false, false, 3},
        {"loss above the reached level", 3, 4, false, false, 3},
        {"zen win", 1, 2, true, true, 1},
        {"win at the last level", 5, 5, true, false, 5},
        {"new player's first win", 1, 1, true, false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelProgress::ReachedAfter(c.reached, c.played, c.won, c.zen, table), c.after)
            << c.what;
}

// How an ended level is judged, and what that does to the reached level. A lives level has no
// time-up: it is won when its lives run out with its score target and missions met.
TEST(ProgressRulesTest, ALivesLevelIsWonWhenItsLivesRunOutWithItsTargetsMet) {
    tavimor::RegisterAll();
    ConfigLevel table;
    table.LoadFromString(
        "level\ttime\tlive\treward\tscorePass\tmissions\tmachines\tbottles\tbackground\t"
        "effects\teffectsRate\tamountDog\tpatterns\tmaxDog\tbossID\teffectPatterns\n"
        "7\t60\t0\t60\t500\t\t\t\t1\t\t0\t0\t\t0\t0\t\n"
        "8\t120\t3\t60\t500\tMeoXanh,2\t\t\t1\t\t0\t0\t\t0\t0\t\n"
        "9\t60\t0\t60\t500\t\t\t\t1\t\t0\t0\t\t0\t0\t\n");
    struct Case {
        const char* what;
        int level, score, missionCrashes;
        bool bomb, won;
        int after;
    } const cases[] = {
        {"lives level won: target and missions met", 8, 500, 2, false, true, 9},
        {"lives level lost: score short", 8, 499, 2, false, false, 8},
        {"lives level lost: a mission short", 8, 900, 1, false, false, 8},
        {"lives level lost to a bomb with its targets met", 8, 900, 2, true, false, 8},
        {"time level won at time-up", 7, 500, 0, false, true, 8},
        {"time level lost to a bomb", 7, 900, 0, true, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigLevelRecord* record = table.GetLeveByID(c.level);
        ASSERT_TRUE(record);
        GameResultManager rules;
        rules.Init(*record);
        // Each call counts one crashed MeoXanh. Level 8 asks for two, so a count of 1 loses even
        // with 900 points.
        for (int i = 0; i < c.missionCrashes; ++i)
            rules.AddItem(BottleType::MeoXanh, 1);
        // Level 8 starts with three lives; they are spent here so that the verdict is that of an
        // ended level.
        if (rules.loseCondition == LoseCondition::Live) rules.live = 0;
        rules.bombLose = c.bomb;
        // The score lives in a singleton, so it is set per case and reset after the loop to keep
        // it out of later tests.
        ScoreManager::Instance().gameScore = c.score;
        const bool won = rules.LevelWon();
        EXPECT_EQ(won, c.won);
        EXPECT_EQ(LevelProgress::ReachedAfter(c.level, c.level, won, false, table), c.after);
    }
    ScoreManager::Instance().Init();
}

// Next is the played level plus one, capped at the last. A played level the table lacks falls back
// to the reached one, so played 9 with reached 3 gives 3 for both, and with neither usable both
// give level 1.
TEST(ProgressRulesTest, ReplayAndNextStartALevelTheTableHolds) {
    const ConfigLevel& table = FiveLevels();
    struct Case {
        const char* what;
        int played, reached;
        int replay, next;
    } const cases[] = {
        {"middle of the table", 3, 3, 3, 4},
        {"below the reached level", 2, 4, 2, 3},
        {"new player: nothing played, reached 1", 0, 1, 1, 1},
        {"new player with no reached level", 0, 0, 1, 1},
        {"the last level", 5, 5, 5, 5},
        {"a level the table lacks", 9, 3, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelProgress::ReplayLevel(c.played, c.reached, table), c.replay) << c.what;
        EXPECT_EQ(LevelProgress::NextLevel(c.played, c.reached, table), c.next) << c.what;
    }
    // With no levels at all there is nothing to start, and the answer is 0.
    EXPECT_EQ(LevelProgress::ReplayLevel(1, 1, ConfigLevel()), 0);
}

}  // namespace
