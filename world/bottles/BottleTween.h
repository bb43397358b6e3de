#pragma once
// A mid-air spin: the bottle stops, turns once on the spot and flies on with its old velocity.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

class BottleTween : public engine::Behaviour {
  public:
    static constexpr const char* TweenName = "BottleTween";
    bool isRun = false;
    engine::Vector2 mVelocity;
    float mAngVelocity = 0;
    float _angleRotate = 0;
    engine::Ref<engine::Rigidbody2D> rig;
    float tweenBegin = 0;  // seconds before the spin; 0: no spin
    float tweenLife = 0;   // seconds of the turn

    void Setup();
    void OnDespawn();
    // Ends the spin where it stands and leaves the body as it is: a held bottle keeps still.
    void Halt();
    virtual engine::Routine OnStopObject(float afterTime);
    void OnUpdateRotate(float value);
    void OnCompleteRotate();

    static void Register();
};
