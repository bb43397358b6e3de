/*
 * Checks the bounds, the refusals and the repeatability of RandomGenerator and of the engine's
 * shared Random. Seeds are fixed, so a run gives the same draws each time and the loops cannot
 * fail by chance.
 */
#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

TEST(RandomGenerator, DrawsStayInTheirRanges) {
    engine::RandomGenerator rng(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is left out: the seven values -3 to 3 can come up, and 2000 draws are
        // ample to meet both ends.
        const int v = rng.Next(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        sawLow |= v == -3;
        sawHigh |= v == 3;
        const double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(rng.Next(5, 5), 5);
    EXPECT_EQ(rng.Next(0), 0);
    // The span is 4294967295, too wide for an int, so the width must not be worked out in one. The
    // lowest int is written as a difference because 2147483648 is no int literal.
    const int wide = rng.Next(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST(RandomGenerator, RefusesEmptyRangesAndRepeatsForASeed) {
    engine::RandomGenerator rng(1);
    EXPECT_THROW(rng.Next(-1), std::invalid_argument);
    EXPECT_THROW(rng.Next(3, 2), std::invalid_argument);
    engine::RandomGenerator a(42), b(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Next(1000), b.Next(1000));
}

// A seeded process makes the same generators each run; two of them still draw differently.
TEST(RandomGenerator, AProcessSeedRepeatsUnseededGenerators) {
    const auto draws = [] {
        engine::RandomGenerator::SeedProcess(42);
        engine::RandomGenerator a, b;
        // Braces evaluate left to right, so a's two draws come in a fixed order.
        return std::vector<int>{a.Next(1000000), a.Next(1000000), b.Next(1000000)};
    };
    const std::vector<int> first = draws();
    EXPECT_TRUE(engine::RandomGenerator::processSeeded());
    EXPECT_EQ(first, draws());
    engine::RandomGenerator::SeedProcess(43);
    engine::RandomGenerator other;
    EXPECT_NE(other.Next(1000000), first[0]);
}

// The engine's source: floats inside both bounds, ints below the upper one, repeatable by seed.
TEST(EngineRandom, RangesKeepTheirBoundsAndRepeatForASeed) {
    engine::Random::InitState(9);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const float f = engine::Random::Range(-100.0f, 100.0f);
        ASSERT_GE(f, -100.0f);
        ASSERT_LE(f, 100.0f);
        // A new generator for each i tests the first draw of 2000 different seeds.
        const double c = engine::RandomGenerator(static_cast<std::uint64_t>(i)).NextDoubleClosed();
        ASSERT_GE(c, 0.0);
        ASSERT_LE(c, 1.0);
        // The int overload excludes its upper bound, so only 0 and 1 may appear, unlike the float
        // one above.
        const int n = engine::Random::Range(0, 2);
        sawLow |= n == 0;
        sawHigh |= n == 1;
        ASSERT_LT(n, 2);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    engine::Random::InitState(11);
    const float a = engine::Random::Range(0.0f, 1.0f);
    engine::Random::InitState(11);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), a);
}
