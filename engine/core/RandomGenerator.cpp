#include "engine/core/RandomGenerator.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {
struct ProcessSeed {
    std::mutex mutex;
    std::optional<std::mt19937_64> sequence;
};
ProcessSeed& Process() {
    static ProcessSeed p;
    return p;
}

std::uint64_t ClockSeed() {
    {
        ProcessSeed& p = Process();
        const std::lock_guard lock(p.mutex);
        if (p.sequence) return (*p.sequence)();
    }
    // Two generators made in the same tick must still differ.
    static std::atomic<std::uint64_t> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ (0x9E3779B97F4A7C15ull * ++counter);
}
}  // namespace

RandomGenerator::RandomGenerator() : engine_(ClockSeed()) {}

void RandomGenerator::SeedProcess(std::uint64_t seed) {
    ProcessSeed& p = Process();
    const std::lock_guard lock(p.mutex);
    p.sequence.emplace(seed);
}

bool RandomGenerator::processSeeded() {
    ProcessSeed& p = Process();
    const std::lock_guard lock(p.mutex);
    return p.sequence.has_value();
}

double RandomGenerator::NextDouble() {
    // 53 random bits: every double in [0, 1) on a uniform grid, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double RandomGenerator::NextDoubleClosed() {
    // The same 53-bit grid, spread so that its top step lands on 1.
    return static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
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
