#pragma once
// A crossing walker that steers toward the nearest weaker animal, and its big-cat variant.
#include "world/animals/AnimalEnums.h"
#include "world/animals/DoubleCrossMotion.h"

class HuntingAIMotion : public DoubleCrossMotion {
  public:
    eAnimalPower power = eAnimalPower::DOG_POWER;  // the hunter's strength
    float timeFindGoal = 0.3f;
    float timeFindGoalRun = 0;

    // A hunter hunts while it plays (the crossing walk alone would never look for prey).
    void OnRun() override;
    void OnUpdate() override;
    void TurnBack(float Offset) override;

  protected:
    void HuntStep();
    // Turns toward the nearest weaker animal on the field, if any.
    void SearchTarget();
};

class HuntingBigCatAIMotion : public HuntingAIMotion {
  public:
    // A big cat keeps its template's facing and does not hunt.
    void OnRun() override { DoubleCrossMotion::OnRun(); }
    void RandomDirect() override {}
    void OnUpdate() override {}
    void RotateToMove(eMoveDirect direct) override;
    // Big cats face the way they walk (positive facing heads right): they set off the way
    // they face, and looking at a target turns them to it.
    void Play() override;
    void LookAt(engine::Transform& target) override;
};
