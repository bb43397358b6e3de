#pragma once
// A bottle kind with its spawn weight (one per kind of a level).
#include "records/BottleType.h"

class BottleData {
  public:
    BottleType type = BottleType::MeoXanh;
    float rate = 1.0f;

    // Cat-style kinds; the two that fly off on their own count only when not for an effect.
    static bool IsTavimorStyle(BottleType type, bool IsEffect);
};
