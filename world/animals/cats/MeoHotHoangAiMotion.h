#pragma once
// The startled cat walks as a plain walker.
#include "world/animals/SimpleAIMotion.h"

class MeoHotHoangAiMotion : public SimpleAIMotion {
  public:
    void PlaySound() {}
};
