#pragma once
// Handlers the play scene's animations call by name.
#include "engine/core/Behaviour.h"

// The 3-2-1 countdown.
class CountDownHandler : public engine::Behaviour {
  public:
    void PlaySound();
    void Finish();
    void End();
};

// Starts play when its animation ends.
class DisableWhenAnimEnd : public engine::Behaviour {
  public:
    void DisableGameObject();
};
