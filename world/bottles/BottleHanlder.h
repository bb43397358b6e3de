#pragma once
// The playable bottle: launch, hits, the one crash entry, release of what it carries, crash
// visual, sticky holds and the play-area test. Base of the bottle kinds.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "world/bottles/BottleBase.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class InBottleObject;
class ObjectRotate;

class BottleHanlder : public BottleBase {
  public:
    eBottleShape shape = eBottleShape::Bottle_1;
    std::string crashEffect = "Bottle_Crash";          // under "Game/GraphicEffect/"
    engine::Ref<engine::SpriteRenderer> bottleSprite;  // the glass
    engine::Ref<engine::SpriteRenderer> colorSprite;   // the liquid
    engine::Ref<engine::SpriteRenderer> iconSpite;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<ObjectRotate> rotate;

    bool SetupData(BottleObject data) override;
    void Play() override;
    void AddBottleEffect(eBottleEffect effectID) override;
    int OnHit() override;
    int OnHit(engine::Vector2 swipeDir) override;
    void ClearEffect() override;
    void OnDespawn() override;

    // Every crash comes through here.
    virtual void onCrash(bool createInBottleObject, bool isLightning, eUseful usefulLighning);
    virtual void OnCollision(engine::Collider2D& col) {}
    virtual InBottleObject* AddInBottleObject(int scoreFinal);
    virtual void AddBottleCrashEffect();

    void OnCrashHandle(bool createInBottleObject, bool isLighning, eUseful usefulLighning);
    // Holds the bottle where it stands (a static body): its own set-up move, sticky hold and
    // spin stop too, so none of them sets it moving again.
    void Freeze();
    engine::Routine Sticky();
    engine::Routine Sticky(float stickyTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnCollision(other); }

  protected:
    // True while the crash steps run (the box holds itself on the field from its despawn).
    bool crashing() const { return crashing_; }

  private:
    void PushAway(engine::Vector2 swipeDir);
    void ReportSkipped();
    bool crashing_ = false;
    engine::TweenHandle moveTween_;
};
