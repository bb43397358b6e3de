#pragma once
// One road every run, as the executable's --seed gives: a `Seeded` made before the world,
// whose generators take their seeds from it.
#include <cstdint>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "engine/core/RandomGenerator.h"

inline constexpr std::uint64_t kRoadSeed = 20261226;
inline constexpr int kSecond = 60;  // frames

struct Seeded {
    Seeded() {
        engine::RandomGenerator::SeedProcess(kRoadSeed);
        Utils::rand().Seed(kRoadSeed);
        RandomHelper::rand().Seed(kRoadSeed + 1);
    }
};
