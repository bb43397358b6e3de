#pragma once
// The baby cat: a big cat that turns the dog it hits to face its own way.
#include "world/animals/CatHandler.h"

class MeoEmBeHandler : public BigCatHandler {
  public:
    void OnLanding() override;
    void HitDog(DogHandler& dog) override;

    // Called by name from the cat's animation.
    void onResetGravity();
    void Meo_EB_StopHitDog() { StopHitDog(); }
};
