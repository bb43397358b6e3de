#include <gtest/gtest.h>

#include "cmd/GameRegistration.h"
#include "data/ConfigLevel.h"
#include "ui/dialogs/LevelProgress.h"

namespace {

// Levels 1 to 5 only.
const ConfigLevel& FiveLevels() {
    tavimor::RegisterAll();
    static ConfigLevel table;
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
    EXPECT_EQ(LevelProgress::ReplayLevel(1, 1, ConfigLevel()), 0);
}

}  // namespace
