/*
 * Carries out what the bottle effects do when their bottle is loaded, hit, crashed or released,
 * passing score, time and screen requests on to PlayLinks. Apart from the frozen clock, the
 * OnCrash overrides run the base version for visual and sound and add their own consequence. An
 * empty param means the bottle itself crashed; an item button passes a float, which the clock and
 * lightning take as a sign to skip ShowEffect and the bone uses as its height.
 */
#include "world/effects/BottleEffects.h"

#include "app/EkAudioManager.h"
#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "records/EffectID.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/CrashVisuals.h"
#include "world/bottles/InBottleObject.h"
#include "world/bottles/PlayLinks.h"

namespace {
void SetSpriteShown(const engine::Ref<engine::SpriteRenderer>& sprite, bool shown) {
    if (sprite) sprite->gameObject().SetActive(shown);
}
}  // namespace

void BottleInBottleEffect::LoadToBottle() {
    if (!bottle || !bottle->bottleData) return;
    // A reused bottle peels its layers again.
    hp = kLayers;
    if (layer1) layer1->SetActive(true);
    if (layer2) layer2->SetActive(true);
    bottle->bottleData->hp += kLayers;
}

void BottleInBottleEffect::OnHit() {
    if (hp <= 0 || !bottle) return;
    // hp counts the layers left: the first hit (2 to 1) hides layer2, the second (1 to 0) hides
    // layer1, and later hits return above until LoadToBottle refills it.
    const bool outer = hp == 2;
    hp -= 1;
    const engine::Ref<engine::GameObject>& peeled = outer ? layer2 : layer1;
    if (peeled) peeled->SetActive(false);
    // The peel shows the bottle's own crash visual, which returns itself once played.
    if (auto* visual = ObjectPoolManager::InstanceView<BottleCrashEffect>(
            "Game/GraphicEffect/Bottle_Crash", bottle->transform().localPosition()))
        visual->Play();
    PlayLinks::AddScore(bottle->score);
    if (!soundsWhenCrash.empty())
        if (auto audio = EkAudioManager::Instance()) audio->PlaySound(soundsWhenCrash.front());
}

void BottleInBottleEffect::OnCrash(const std::any& param) {
    BottleEffectBase::OnCrash({});
    PlayLinks::AddEffect(id);
}

void ClockEffect::Start() {
    // Zero counts as Harmful, in step with OnCrash, which picks the black clock for it.
    useFul = timeAdd > 0 ? eUseful::Useful : eUseful::Harmful;
}

void ClockEffect::OnCrash(const std::any& param) {
    BottleEffectBase::OnCrash({});
    PlayLinks::AddGameFisnishTime(timeAdd);
    if (!param.has_value())
        PlayLinks::ShowEffect(timeAdd > 0 ? "bottleClock_Red" : "bottleClock_Black");
}

void FrozenClockEffect::OnCrash(const std::any&) {
    // The base crash is not called, so effectCrash and soundsWhenCrash play no part here.
    PlayLinks::ThrowEffect(static_cast<int>(EffectID::FrozenClock), -1);
}

void NeonEffect::LoadToBottle() {
    if (bottle) SetSpriteShown(bottle->bottleSprite, false);
}

// Undoes LoadToBottle: without it a reused bottle would keep its glass hidden.
void NeonEffect::UnLoad() {
    if (bottle) SetSpriteShown(bottle->bottleSprite, true);
}

void NeonEffect::OnCrash(const std::any&) {
    BottleEffectBase::OnCrash({});
    PlayLinks::AddEffect(id);
    engine::Log::Info("NEON CRASH");
}

void SpiningEffect::LoadToBottle() {
    if (!bottle) return;
    SetSpriteShown(bottle->bottleSprite, false);
    SetSpriteShown(bottle->colorSprite, false);
}

void SpiningEffect::UnLoad() {
    if (!bottle) return;
    SetSpriteShown(bottle->bottleSprite, true);
    SetSpriteShown(bottle->colorSprite, true);
}

void SpiningEffect::OnCrash(const std::any&) {
    BottleEffectBase::OnCrash({});
    PlayLinks::AddEffect(id);
}

void StarEffect::OnCrash(const std::any&) {
    BottleEffectBase::OnCrash({});
    PlayLinks::Multi_Score(TIME_DURATION_X2SCORE);
}

void TouchIceEffect::OnCrash(const std::any&) {
    BottleEffectBase::OnCrash({});
    PlayLinks::LockTouch("TouchIce", timeLife);
}

void UseBoneEffect::OnCrash(const std::any& param) {
    BottleEffectBase::OnCrash({});
    engine::Vector3 at{6, 1, 0};
    // The pointer form of any_cast gives null for an empty param or another type, so a bottle's
    // crash keeps height 1.
    if (const float* y = std::any_cast<float>(&param)) at.y = *y;
    auto* bone = ObjectPoolManager::InstanceView<InBottleObject>("Game/InBottleObject/Bone", at);
    if (!bone) {
        engine::Log::Info("Ko load dc inBottle obj");
        return;
    }
    bone->init("Bone", at, 0, bottleType);
    if (auto* body = bone->GetComponent<engine::Rigidbody2D>()) {
        // The push is mainly leftward, carrying the bone into the field from x = 6.
        body->AddForce({-80, 10});
        body->AddTorque(5);
    }
}

void LightingEffect::OnCrash(const std::any& param) {
    if (!param.has_value()) PlayLinks::ShowEffect("Effect_Lighting");
    BottleEffectBase::OnCrash({});
    PlayLinks::ShowScreenLighting();
    PlayLinks::AddEffect(id);
    StrikeField();
}

void LightingEffect::StrikeField() {
    // Null when no bottle carries the effect; then no bottle is left out as the carrier.
    const BottleHanlder* carrier = bottle.get();
    // The list is a snapshot, so crashes cannot upset the loop, but one crash may remove or
    // deactivate a later entry, hence the tests before each strike.
    for (const engine::Ref<BottleHanlder>& b : PlayLinks::FieldBottles()) {
        // The carrier is crashed by its own slice, once.
        if (!b || b.get() == carrier || !b->gameObject().activeInHierarchy()) continue;
        if (b->useFul == eUseful::Useful) b->onCrash(true, false, eUseful::Useful);
    }
}
