/*
 * Checks the weighted choice of SelectRoulette: certain and zero weights, long-run proportions,
 * and the inputs it answers with std::invalid_argument. The generator is seeded first so that the
 * draws repeat from run to run.
 */
#include "app/RandomHelper.h"

#include <gtest/gtest.h>

TEST(RandomHelper, RouletteFollowsTheFitness) {
    RandomHelper::rand().Seed(12345);
    const std::vector<int> items{0, 1, 2};
    const auto weight = [](const std::vector<float>& w) {
        // Each item doubles as an index into the weights, so the items must run from 0 to one less
        // than the number of weights.
        return [w](const int& i) { return w[i]; };
    };

    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomHelper::SelectRoulette(items, weight({0, 0, 5})), 2);
    // With a total weight of zero there is nothing to share out, and the first item is the answer.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomHelper::SelectRoulette(items, weight({0, 0, 0})), 0);

    int second = 0;
    const std::vector<int> two{0, 1};
    for (int i = 0; i < 4000; ++i)
        second += RandomHelper::SelectRoulette(two, weight({1, 3})) == 1;
    // Weights 1 and 3 give the second item 3 / 4 of the draws.
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
}

TEST(RandomHelper, RefusesWhatCouldNeverChoose) {
    const std::vector<int> none;
    EXPECT_THROW(RandomHelper::SelectRoulette(none, [](const int&) { return 1.0f; }),
                 std::invalid_argument);
    const std::vector<int> items{1, 2};
    EXPECT_THROW(RandomHelper::SelectRoulette(items, [](const int&) { return -1.0f; }),
                 std::invalid_argument);
    EXPECT_THROW(RandomHelper::SelectRoulette(items, [](const int&) { return std::nanf(""); }),
                 std::invalid_argument);
}
