#pragma once
// A walker: constant velocity in a random direction, walking on when a contact stopped it.
#include "world/animals/AiMotionBase.h"

class SimpleAIMotion : public AiMotionBase {
  public:
    void LookAt(engine::Transform& target) override;
    void OnUpdate() override;
    void Setup(float gravity, int direction) override;
    void Play() override;
    void Stop() override;
    virtual void RandomDirect();
};
