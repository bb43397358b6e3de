/*
 * Carries a bottle through its pooled life: Init builds the glow and finds the motion, SetupData
 * stores the spawn record and starts the loop sound, Play starts the glow, and OnDespawn undoes
 * the launch and parks the object. The hit methods here only report the remaining hit points;
 * lowering them is left to derived classes.
 */
#include "world/bottles/BottleBase.h"

#include "app/EkAudioManager.h"
#include "app/Utils.h"
#include "data/ObjectPoolManager.h"
#include "engine/scene/Resources.h"
#include "world/bottles/BottleGlow.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/BottleTween.h"
#include "world/effects/BottleEffectBase.h"

eUseful BottleBase::GetUsefulFeature() {
    // An attached effect takes precedence over the built-in one. Harm from either the effect or
    // the bottle makes the whole harmful.
    BottleEffectBase* effect =
        effectAttachHandler ? effectAttachHandler.get() : innerEffectHandler.get();
    if (!effect) return useFul;
    const bool harmful = effect->useFul == eUseful::Harmful || useFul == eUseful::Harmful;
    return harmful ? eUseful::Harmful : eUseful::Useful;
}

void BottleBase::Init() {
    if (Glow) {
        if (engine::GameObject* proto = Utils::LoadPrefab(glowPath)) {
            engine::GameObject* made = engine::Instantiate(
                *proto, transform().position(), engine::Quaternion::identity(), &transform());
            glow = made ? made->GetComponent<BottleGlow>() : nullptr;
        }
    }
    motionHandler = GetComponent<BottleMotionController>();
    rotateTween = nullptr;
}

bool BottleBase::SetupData(BottleObject data) {
    bottleData = std::move(data);
    if (!soundsLoop.empty())
        if (auto audio = EkAudioManager::Instance()) audio->PlaySound(soundsLoop.front(), true, 0);
    return true;
}

void BottleBase::Play() {
    isRun = true;
    if (glow) glow->Play(useFul, GlowScale);
}

void BottleBase::OnDespawn() {
    if (!soundsLoop.empty())
        if (auto audio = EkAudioManager::Instance()) audio->StopSound(soundsLoop.front(), 0);
    // Sound, tween and effect are released before the object is handed back to the pool.
    if (rotateTween) rotateTween->OnDespawn();
    ClearEffect();
    ObjectPoolManager::RemoveView(&gameObject());
}

void BottleBase::AddBottleEffect(eBottleEffect effectID) {
    effectAttach = effectID;
}

int BottleBase::OnHit() {
    return bottleData ? bottleData->hp : 0;
}

int BottleBase::OnHit(engine::Vector2) {
    // A hit that crashed the bottle may already have parked it, so the routine starts only on an
    // active object.
    if (gameObject().activeInHierarchy()) StartRoutine("Invincible", Invincible());
    return bottleData ? bottleData->hp : 0;
}

bool BottleBase::CanAttackEffect(const std::string& effect) const {
    if (effect == "Effect_BiB") return BiB;
    if (effect == "Effect_Lighting") return Lighting;
    if (effect == "Effect_Neon") return Neon;
    if (effect == "Effect_Spining") return Spining;
    return false;
}

void BottleBase::OnDisable() {
    StopAllRoutines();
    // Stopping the routines can cut Invincible off before it clears the flag; without this reset a
    // reused bottle would come back still invincible.
    isInvincible = false;
}

engine::Routine BottleBase::Invincible() {
    isInvincible = true;
    co_await engine::WaitForSeconds(INVINCIBLE_TIME);
    isInvincible = false;
}
