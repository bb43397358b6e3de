#pragma once
// The animal layer over carried objects: it drops from its bottle as a trigger, lands on
// "PrepareFloor", plays its landing animation and then runs its AI motion.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/animals/AnimalEnums.h"
#include "world/bottles/InBottleObject.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
struct Collision2D;
class Rigidbody2D;
class Animator;
}  // namespace engine

class AiMotionBase;
class EnterLandingAnimtion;
class EnterRunningAnimation;

class AnimalBaseHandler : public InBottleObject {
  public:
    AnimalBaseHandler() { type = eTypeObject::Animal; }

    engine::Ref<engine::BoxCollider2D> boxCollider;
    float timeTest = 0;
    eAnimalPower power = eAnimalPower::CAT_POWER;
    engine::Ref<AiMotionBase> aiHandler;
    float GravityScale = 2;
    bool falling = true;
    bool bLock = false;
    engine::Ref<EnterLandingAnimtion> entryAnim;
    engine::Ref<EnterRunningAnimation> entryRunning;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void OnDespawn() override;
    virtual void CheckInGame();
    virtual void onUpdate() {}
    virtual void OnLanding();
    virtual void OnRunning();
    virtual bool isLock() { return bLock; }
    virtual void onTrigger(engine::Collider2D* other);
    virtual void onCollision(engine::Collision2D& collision) {}
    virtual void onStartGravity();

    void StartTrigger(eAnimationTrigger trigger);
    void Test();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { onTrigger(&other); }
    void OnCollisionEnter2D(engine::Collision2D& collision) override { onCollision(collision); }
    void OnCollisionStay2D(engine::Collision2D& collision) override { onCollision(collision); }

    // Whether the object is on the field (not parked in the pool).
    bool InPlay() const;

  protected:
    engine::Rigidbody2D* body() const;
    engine::Animator* animator() const;
    // The per-frame step; cats that move on their own replace it.
    virtual void FrameStep();
    void SetColliderTrigger(bool trigger);

  private:
    engine::EventToken runningToken_{};
    bool runningBound_ = false;
};
