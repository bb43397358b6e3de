#pragma once
// The kite cat: it drops on a delayed sideways push, and any dog that touches its extra
// collider catches it.
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/CatHandler.h"

namespace engine {
class SpriteRenderer;
}

class MeoDieuHandler : public SmallCatHandler {
  public:
    engine::Ref<engine::SpriteRenderer> meo;  // the picture the animation moves

    void OnLanding() override;
    void OnRunning() override;

    // Called by name from the cat's animation.
    void OnStartFly();
    void JumpLoop();
    void ThrowWings() {}

  private:
    engine::Routine StartFly();
    void CatchUpWithPicture();
};

class MeoDieuCollider : public engine::Behaviour {
  public:
    engine::Ref<MeoDieuHandler> handler;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// It has no movement of its own.
class MeoDieuMotion : public AiMotionBase {
  public:
    void Setup(float gravity, int direction) override;
};

class MeoDieuWings : public engine::Behaviour {
  public:
    void OnEnable() override;

  private:
    engine::Routine Wait();
};
