#pragma once
// The bear cat: a big cat with one kick that sends a dog flying off the field.
#include "world/animals/CatHandler.h"

class MeoGauHandler : public BigCatHandler {
  public:
    bool hasPower = true;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void HitDog(DogHandler& dog) override;

    // Called by name from the cat's animation.
    void PlaySoundLang();
};
