#pragma once
// The engine's own random source, apart from the generators the game keeps: float ranges
// include both bounds, int ranges leave out the upper one. Seeded like every generator made
// without a seed (the process seed when one is set, else the clock), or by InitState.
#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace engine {

class Random {
  public:
    static float Range(float minInclusive, float maxInclusive);
    // minInclusive when the two are equal.
    static int Range(int minInclusive, int maxExclusive);
    static void InitState(std::uint64_t seed);

  private:
    static RandomGenerator& Generator();
};

}  // namespace engine
