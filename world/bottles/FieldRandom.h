#pragma once
// Float draws of the field objects (pushes, spins), both bounds included, on the shared
// generator so a seeded run repeats.
#include "app/Utils.h"

struct FieldRandom {
    static float Range(float minInclusive, float maxInclusive) {
        const double t = Utils::rand().NextDouble();
        return minInclusive + static_cast<float>(t) * (maxInclusive - minInclusive);
    }
};
