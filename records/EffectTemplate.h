#pragma once
// A bottle kind paired with pattern ids: room for a future stack of effects in play.
#include <utility>
#include <vector>

#include "records/BottleType.h"

class EffectTemplate {
  public:
    EffectTemplate() = default;
    EffectTemplate(BottleType bottle, std::vector<int> pattern)
        : bottle(bottle), pattern(std::move(pattern)) {}
    BottleType bottle = BottleType::None;
    std::vector<int> pattern;
};
