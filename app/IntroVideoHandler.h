#pragma once
#include "engine/core/Behaviour.h"

// The intro scene: plays the intro once, at the first launch, then goes on to the splash
// scene (or, when the title scene asked to see it again, back to the return menu).
class IntroVideoHandler : public engine::Behaviour {
  public:
    void Start() override;
    void EndIntroEvent();
    void PlaySound();
};
