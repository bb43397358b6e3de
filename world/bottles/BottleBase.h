#pragma once
// The base component of bottles: spawn record, glow, motion link, attached effects and the
// return to the pool.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/SoundName.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "world/bottles/BottleObject.h"
#include "world/bottles/ObjectBaseHandler.h"

class BottleMotionController;
class BottleTween;
class BottleGlow;
class BottleEffectBase;

class BottleBase : public ObjectBaseHandler {
  public:
    static constexpr float INVINCIBLE_TIME = 0.2f;

    bool canCreatebyOther = false;
    // Which effects the bottle accepts.
    bool BiB = false;
    bool Spining = false;
    bool Lighting = false;
    bool Neon = false;
    bool Glow = true;  // a glow is made with the bottle
    bool GlowScale = false;
    bool isSticky = false;
    std::optional<BottleObject> bottleData;
    // Template name of the carried object under "Game/InBottleObject/"; empty: carries nothing.
    std::string inBottlePrefab;
    engine::Ref<BottleMotionController> motionHandler;
    engine::Ref<BottleTween> rotateTween;
    engine::Ref<BottleGlow> glow;
    eBottleEffect effectAttach = eBottleEffect::none;
    engine::Ref<BottleEffectBase> effectAttachHandler;
    engine::Ref<BottleEffectBase> innerEffectHandler;  // built into the template
    // Attached effects loaded for this bottle, by effect name; kept across reuses.
    std::map<std::string, engine::Ref<BottleEffectBase>> saveAttachEffect;
    bool isRun = false;
    int score = 0;
    bool isInvincible = false;
    std::vector<SoundName> soundsWhenCrash;
    std::vector<SoundName> soundsLoop;  // the first one loops from set-up to despawn
    std::string glowPath = "Game/Effect/Glow/Glow";
    float TimeToStartSticky = 0;

    eUseful GetUsefulFeature() override;
    // Creation: the glow and the motion link (once per object).
    virtual void Init();
    virtual bool SetupData(BottleObject data);
    virtual void Play();
    virtual void OnDespawn();
    virtual void AddBottleEffect(eBottleEffect effectID);
    virtual int OnHit();
    virtual int OnHit(engine::Vector2 swipeDir);
    virtual void ClearEffect() {}
    virtual bool CanAttackEffect(const std::string& effect) const;

    void OnDisable() override;

  protected:
    engine::Routine Invincible();
};
