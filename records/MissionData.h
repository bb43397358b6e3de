#pragma once
// One mission of a level: crash `total` bottles of the `target` kind; `amount` still needed.
#include "records/BottleType.h"

class MissionData {
  public:
    BottleType target = BottleType::None;
    int amount = 0;  // may go below 0
    int total = 0;
};
