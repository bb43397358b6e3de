#pragma once
// The base component of bottles.
#include <string>

#include "world/bottles/ObjectBaseHandler.h"

class BottleBase : public ObjectBaseHandler {
  public:
    // Template name of the carried object under "Game/InBottleObject/"; empty: carries nothing.
    std::string inBottlePrefab;
};
