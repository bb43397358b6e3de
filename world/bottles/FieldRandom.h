#pragma once
// Float draws of the field objects (pushes, spins), both bounds included, on the shared
// generator so a seeded run repeats.
#include <algorithm>

#include "app/Utils.h"

struct FieldRandom {
    static float Range(float minInclusive, float maxInclusive) {
        const double t = Utils::rand().NextDoubleClosed();
        const float value = minInclusive + static_cast<float>(t) * (maxInclusive - minInclusive);
        return std::clamp(value, std::min(minInclusive, maxInclusive),
                          std::max(minInclusive, maxInclusive));
    }
};
