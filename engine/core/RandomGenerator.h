#pragma once
// A seedable pseudo-random generator with the integer API the game draws from: [0, n) and
// [min, max), plus doubles in [0, 1). Each owner the game names (a utility class, a helper)
// keeps its own instance, seeded from the clock unless a seed is given, so a run with given
// seeds repeats draw for draw.
#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
  public:
    // Seeded from the wall clock and a per-process counter, or from the process seed once
    // SeedProcess has been called.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Makes a run repeatable: every generator made without a seed from now on takes its seed
    // from a sequence started at `seed`, in the order the generators are made.
    static void SeedProcess(std::uint64_t seed);
    static bool processSeeded();

    // A non-negative int below 2147483647.
    int Next();
    // [0, maxExclusive); 0 when maxExclusive is 0. Throws std::invalid_argument when negative.
    int Next(int maxExclusive);
    // [minInclusive, maxExclusive); minInclusive when they are equal. Throws
    // std::invalid_argument when minInclusive > maxExclusive.
    int Next(int minInclusive, int maxExclusive);
    // [0, 1).
    double NextDouble();
    // [0, 1], both ends reachable.
    double NextDoubleClosed();

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
