#pragma once
// A walker that crosses the field and turns back near its edges. Negative facing heads right.
#include "world/animals/SimpleAIMotion.h"

class DoubleCrossMotion : public SimpleAIMotion {
  public:
    float OffsetTurnBack = 5;  // how far ahead the animal looks for the edge
    bool isTurnBack = true;

    void OnRun() override;
    void OnUpdate() override;
    void Play() override;
    void RandomDirect() override;
    virtual void TurnBack(float Offset);
    virtual void RotateToMove(eMoveDirect direct);
    void Move(eMoveDirect direct);

  protected:
    // The edge turn, then the walker's velocity restore.
    void CrossStep();
    static constexpr float kEdge = 6;
};
