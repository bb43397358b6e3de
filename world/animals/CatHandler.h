/*
 * The cat types are split by the outcome of a contact: small ones carry what a catch needs, big
 * ones what a hit needs. Both act on the DogHandler passed to them, and CatHandler holds the step
 * they share at init.
 */
#pragma once
// Cats: small cats are caught by dogs, big cats hit them.
#include <string>

#include "engine/time/Routine.h"
#include "world/animals/AnimalBaseHandler.h"
#include "world/animals/CatchedCatHandler.h"

class DogHandler;

class CatHandler : public AnimalBaseHandler {
  public:
    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
};

class SmallCatHandler : public CatHandler {
  public:
    float timeSmallisCatched = 0.8f;
    eVirtualCat virtualCat = eVirtualCat::None;
    eAnimationTrigger dogCatchTrigger = eAnimationTrigger::dog_Catch;

    virtual void IsCatched(DogHandler& dog);
    virtual void CreateVirtualCat(DogHandler& dog);
};

class BigCatHandler : public CatHandler {
  public:
    // DogHandler compares this with its own power before it decides between a catch and a hit.
    BigCatHandler() { power = eAnimalPower::BIGCAT_POWER; }

    eAnimationTrigger dog_isHitTrigger = eAnimationTrigger::dog_isHit;
    float timeHitDog = 2;
    int hitDogScore = 0;

    void onUpdate() override {}
    virtual void HitDog(DogHandler& dog);
    virtual void StopHitDog();

  private:
    engine::Routine WaitStopHitDog();
};

class WhiteCatHandler : public SmallCatHandler {
  public:
    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void onTrigger(engine::Collider2D* other) override;
};
