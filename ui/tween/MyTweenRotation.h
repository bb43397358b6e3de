#pragma once
// Turns its object's world rotation between two sets of Euler angles on scaled time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class MyTweenRotation : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    engine::Vector3 oriAngles;
    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 1.0f;
    int loop = 1;
    engine::LoopType loopType = engine::LoopType::Incremental;
    bool playOnAwake = false;
    bool relative = false;

    void Start() override;
    void Play(Callback callBack);
    void PlayForward(Callback callback);
    // Back to the angles the object had when it started.
    void Stop();
    void RotateAround() {}
};
