#pragma once
// The spin of a held bottle: a torque kick, and a stop.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

class ObjectRotate : public engine::Behaviour {
  public:
    bool rotate = false;
    float rotatePower = 100;
    engine::Ref<engine::Rigidbody2D> rig;

    void StartRotate();
    void Stop();
    void Awake() override;
};
