#pragma once
// Bottle stacks of step-based levels. For now only the bottle parameters that the bottle-box
// records of the second table framework make.
#include <string>

class BottleShotManager {
  public:
    // A bottle kind (or template name) and how many times it may still be drawn.
    struct BottleParam {
        std::string bottleId;
        int count = 0;
        friend bool operator==(const BottleParam&, const BottleParam&) = default;
    };
};
