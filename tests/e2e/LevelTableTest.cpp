// Every shipped level played to its result by three players who have had every lesson: a
// blind sweeper (a stroke edge to edge every 0.35 s), an aiming slicer and one who does
// nothing. The sweeper wins the first levels, the slicer wins them all with a margin that
// narrows as the levels rise, doing nothing wins none, and no level is lost to a bomb or to
// missed bottles before a player has had time to start. The table of scores is printed.
//
// Each player plays each level once, on a seed of its own. An unoptimised build (the
// sanitizer pass) plays levels 1 and 8 only: the table takes minutes there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "e2e/LevelPlayers.h"

namespace {

#ifdef NDEBUG
constexpr bool kWholeTable = true;
#else
constexpr bool kWholeTable = false;
#endif

constexpr int kShippedLevels = 30;
constexpr std::uint64_t kSeed = 20261226;
constexpr double kStartGrace = 5;  // seconds of play no bomb flies and nothing is lost in

std::vector<int> Levels() {
    if (!kWholeTable) return {1, 8};
    std::vector<int> all;
    for (int level = 1; level <= kShippedLevels; ++level)
        all.push_back(level);
    return all;
}

std::string Row(const LevelOutcome& o) {
    char text[96];
    std::snprintf(text, sizeof text, "%4d/%-4d %s %5.1fs", o.score, o.target,
                  o.won ? "won " : (o.bombLost ? "bomb" : "lost"), o.seconds);
    return text;
}

double Margin(const LevelOutcome& o) {
    return o.target > 0 ? static_cast<double>(o.score) / o.target : 0;
}

TEST(LevelTable, TheShippedLevelsAreWonByPlayAndGrowHarder) {
    const std::vector<LevelPlayer> players{LevelPlayer::Sweeper, LevelPlayer::Slicer,
                                           LevelPlayer::Idle};
    std::map<LevelPlayer, std::map<int, LevelOutcome>> table;
    std::string printed = "level  sweeper                slicer                 idle\n";
    for (int level : Levels()) {
        char head[16];
        std::snprintf(head, sizeof head, "%5d ", level);
        printed += head;
        for (LevelPlayer player : players) {
            const std::uint64_t seed =
                kSeed + static_cast<std::uint64_t>(level) * 7 + static_cast<std::uint64_t>(player);
            const LevelOutcome o = PlayShippedLevel(level, seed, player);
            table[player][level] = o;
            printed += " " + Row(o) + " ";
            SCOPED_TRACE("level " + std::to_string(level) + ", " + PlayerName(player));
            ASSERT_TRUE(o.ended) << "no result after " << o.seconds << " s of play";
            EXPECT_TRUE(o.firstBomb < 0 || o.firstBomb >= kStartGrace)
                << "a bomb flew " << o.firstBomb << " s into play";
            EXPECT_GE(o.seconds, kStartGrace) << "the level ended before the player could start";
        }
        printed += "\n";
    }
    std::printf("%s", printed.c_str());

    int sweeperWins = 0;
    for (int level : {1, 2, 3})
        if (table[LevelPlayer::Sweeper].count(level))
            sweeperWins += table[LevelPlayer::Sweeper][level].won;
    if (kWholeTable) {
        EXPECT_GE(sweeperWins, 2) << "the blind sweeper wins most of levels 1-3";
    } else {
        EXPECT_TRUE(table[LevelPlayer::Sweeper][1].won) << "the blind sweeper wins level 1";
    }

    for (const auto& [level, o] : table[LevelPlayer::Slicer])
        EXPECT_TRUE(o.won) << "the slicer lost level " << level << ": " << Row(o);
    for (const auto& [level, o] : table[LevelPlayer::Idle])
        EXPECT_FALSE(o.won) << "doing nothing won level " << level;

    if (!kWholeTable) return;
    // The slicer's margin, averaged over each third of the levels, narrows as they rise.
    double thirds[3] = {0, 0, 0};
    for (const auto& [level, o] : table[LevelPlayer::Slicer])
        thirds[(level - 1) * 3 / kShippedLevels] += Margin(o) / (kShippedLevels / 3.0);
    EXPECT_GT(thirds[0], thirds[1]);
    EXPECT_GT(thirds[1], thirds[2]);
    EXPECT_GT(thirds[2], 1.0);
}

}  // namespace

// A replay from the result dialog starts the level over: Classic (a lives level) and Arcade
// give the player the same first seconds again.
TEST(LevelTable, AReplayGivesTheFirstSecondsAgain) {
    const std::vector<int> levels = kWholeTable ? std::vector<int>{8, 30} : std::vector<int>{8};
    for (int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelOutcome o = PlayShippedLevel(level, kSeed, LevelPlayer::Idle, true);
        ASSERT_TRUE(o.ended) << "the replay did not reach its result";
        EXPECT_FALSE(o.won);
        EXPECT_GE(o.seconds, kStartGrace) << "the replay ended before the player could start";
        EXPECT_TRUE(o.firstBomb < 0 || o.firstBomb >= kStartGrace)
            << "a bomb flew " << o.firstBomb << " s into the replay";
    }
}

// The same players over many seeds, for tuning the tables: how often each wins each level and
// its mean score. Run by hand (--gtest_also_run_disabled_tests); LEVEL_TABLE_SEEDS seeds
// (5 unless set) on the levels of LEVEL_TABLE_LEVELS ("1,2,3"; every level unless set).
TEST(LevelTable, DISABLED_ManySeeds) {
    const char* seedsText = std::getenv("LEVEL_TABLE_SEEDS");
    const int seeds = std::max(1, seedsText ? std::atoi(seedsText) : 5);
    std::vector<int> levels;
    if (const char* list = std::getenv("LEVEL_TABLE_LEVELS")) {
        for (const char* p = list; *p;) {
            char* end = nullptr;
            const long level = std::strtol(p, &end, 10);
            if (end == p) break;
            levels.push_back(static_cast<int>(level));
            p = *end ? end + 1 : end;
        }
    } else {
        for (int level = 1; level <= kShippedLevels; ++level)
            levels.push_back(level);
    }
    for (int level : levels) {
        std::string line = "level " + std::to_string(level) + ":";
        for (LevelPlayer player : {LevelPlayer::Sweeper, LevelPlayer::Slicer, LevelPlayer::Idle}) {
            int wins = 0, total = 0, target = 0, bombs = 0, least = 1 << 30, missed = 0;
            double earliestEnd = 1e9;
            for (int s = 0; s < seeds; ++s) {
                const LevelOutcome o = PlayShippedLevel(level, kSeed + 1000 + 13 * s, player);
                wins += o.won;
                bombs += o.bombLost;
                missed += o.missionsLeft > 0;
                total += o.score;
                least = std::min(least, o.score);
                target = o.target;
                if (o.seconds < earliestEnd) earliestEnd = o.seconds;
            }
            char text[160];
            std::snprintf(
                text, sizeof text,
                "  %s %d/%d won, mean %d (least %d) of %d, %d bombs, %d short, first end %.0fs",
                PlayerName(player).c_str(), wins, seeds, total / seeds, least, target, bombs,
                missed, earliestEnd);
            line += text;
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}
