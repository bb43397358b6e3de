#include "engine/core/RandomGenerator.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace engine {

namespace {
std::uint64_t ClockSeed() {
    // Two generators made in the same tick must still differ.
    static std::atomic<std::uint64_t> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ (0x9E3779B97F4A7C15ull * ++counter);
}
}  // namespace

RandomGenerator::RandomGenerator() : engine_(ClockSeed()) {}

double RandomGenerator::NextDouble() {
    // 53 random bits: every double in [0, 1) on a uniform grid, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomGenerator::Next() {
    return Next(0, 2147483647);
}

int RandomGenerator::Next(int maxExclusive) {
    if (maxExclusive < 0) throw std::invalid_argument("maxValue must be non-negative");
    return Next(0, maxExclusive);
}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive)
        throw std::invalid_argument("minValue must not exceed maxValue");
    // The span can exceed int (a negative min), so it is taken in 64 bits.
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    const auto offset = static_cast<std::int64_t>(NextDouble() * static_cast<double>(span));
    return static_cast<int>(minInclusive + offset);
}

}  // namespace engine
