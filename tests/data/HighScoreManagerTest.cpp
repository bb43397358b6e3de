/*
 * Fetches the placeholder global and friend high scores fifty times and checks that each list
 * holds the same three named rows, without ids, with every score inside its row's range.
 */
#include "data/HighScoreManager.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace {

TEST(HighScoreManagerTest, PlaceholderRowsInTheirRanges) {
    engine::TestWorld world;
    auto& scores = world.world().CreateGameObject("Scores").AddComponent<HighScoreManager>();
    struct Range {
        const char* name;
        int low, high;
    };
    // Low is included and high is not, so neighbouring ranges touch without overlapping: Top1
    // starts at 80000 and Top2 ends at 79999, which keeps the rows in descending order.
    const Range ranges[] = {
        {"Top1", 80000, 100000}, {"Top2", 50000, 80000}, {"Top3", 10000, 50000}};
    for (int round = 0; round < 50; ++round) {
        for (const auto& rows : {scores.GetGlobal(round), scores.GetFriend(round)}) {
            ASSERT_EQ(rows.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(rows[i].name, ranges[i].name);
                EXPECT_TRUE(rows[i].id.empty());
                EXPECT_GE(rows[i].score, ranges[i].low);
                EXPECT_LT(rows[i].score, ranges[i].high);
            }
        }
    }
}

}  // namespace
