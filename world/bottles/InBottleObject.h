#pragma once
// The base component of objects carried in bottles (cats, dogs, bones, bombs, fog).
#include "world/bottles/ObjectBaseHandler.h"

class InBottleObject : public ObjectBaseHandler {
  public:
    BottleType bType = BottleType::None;  // kind of the bottle that released it
    int score = 0;                        // points the releasing crash scored
};
