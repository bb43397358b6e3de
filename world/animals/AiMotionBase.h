#pragma once
// The animal motion family's interface, and the velocity all motions of one animal share.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

ENGINE_ENUM(eMoveDirect, int, Move_Left = 0, Move_Right = 1)

class AiMotionObject : public engine::Behaviour {
  public:
    engine::Vector2 velocity;
};

class AiMotionBase : public engine::Behaviour {
  public:
    engine::Ref<AiMotionObject> aiMotionObj;
    bool isPlaying = false;
    bool autoPlay = false;
    engine::Vector2 Velocity;

    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool playing) { isPlaying = playing; }

    virtual void OnRun();
    virtual void LookAt(engine::Transform& target) {}
    virtual void OnUpdate() {}
    virtual void Setup(float gravity, int direction) {}
    virtual void OnDespawn() {}
    virtual void Begin() {}
    virtual void Play() { isPlaying = true; }
    virtual void Stop() { isPlaying = false; }
    virtual void Reset() {}

  protected:
    engine::Rigidbody2D* body() const;
    // The shared velocity; a motion without its shared object keeps a private one.
    engine::Vector2& shared();
    // The sign of the object's local horizontal scale.
    bool FacingNegative() const;
    void SetFacing(bool negative);

  private:
    engine::Vector2 ownVelocity_;
};
