/*
 * Draws floats and ints from one process-wide generator, built on first use, so InitState changes
 * the later draws of every caller.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    const double t = Generator().NextDoubleClosed();
    // The span is taken in double, so -3e38f to 3e38f does not overflow.
    const double value = minInclusive + t * (static_cast<double>(maxInclusive) - minInclusive);
    // Rounding to float must not step outside the range.
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Reversed bounds end here too, where Next would throw.
    if (maxExclusive <= minInclusive) return minInclusive;
    return Generator().Next(minInclusive, maxExclusive);
}

void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}

}  // namespace engine
