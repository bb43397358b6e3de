/*
 * Gives the effect kinds their hooks and leaves the timing to the base class. Throwing dogs acts
 * when the run ends and lightning when it starts, while scaling, freezing and speeding up change
 * something at the start and put it back at the end, by the same steps whether the run finishes or
 * is interrupted. The freeze and the speed-up share the time scale and the frozen overlay, and
 * both return the scale to 1.
 */
#include "play/effects/EffectKinds.h"

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "play/LevelPlayLinks.h"
#include "records/BottleData.h"
#include "world/bottles/BottleGlow.h"
#include "world/bottles/BottleHanlder.h"

// ---- ThrowDogEffect

ThrowDogEffect::ThrowDogEffect() {
    effectID = EffectID::ThrowDog;
}

ThrowDogEffect::ThrowDogEffect(int amount, float timeThrow) : ThrowDogEffect() {
    timeEffect = timeThrow;
    Value = static_cast<float>(amount);
    InstallHooks();
}

void ThrowDogEffect::Awake() {
    effectID = EffectID::ThrowDog;
    InstallHooks();
}

// The dogs come from the after hook, so timeEffect acts as a delay and an interrupted run throws
// none. The amount is cut to a whole number: 2.9 gives 2, and 0.9 gives none.
void ThrowDogEffect::InstallHooks() {
    AddListener(nullptr, nullptr, [this] {
        const int amount = static_cast<int>(std::trunc(Value));
        if (amount > 0) LevelPlayLinks::CreateDogs(amount);
    });
}

// ---- ScalingEffect

ScalingEffect::ScalingEffect() {
    effectID = EffectID::ScalingBottle;
    useful = eUseful::Harmful;
}

ScalingEffect::ScalingEffect(float Factor, float time) : ScalingEffect() {
    timeEffect = time;
    Value = Factor;
    InstallHooks();
}

void ScalingEffect::Awake() {
    useful = eUseful::Harmful;
    effectID = EffectID::ScalingBottle;
    In = engine::Ease::OutElastic;
    Out = engine::Ease::OutBounce;
    InstallHooks();
}

// Works from the resting size of 0.8: with a Value of 2, a harmful run gives 0.4 and a useful one
// 1.6. A Value of 0 keeps the resting size and avoids a division by zero.
float ScalingEffect::ScaledSize() const {
    if (Value == 0) return 0.8f;
    return 0.8f * (useful == eUseful::Harmful ? 1.0f / Value : Value);
}

void ScalingEffect::StartEffect(EffectParam param) {
    // The base ignores the parameter, so the usefulness is stored here, before the before hook
    // reads it for the size and the glow. A parameter of another kind counts as harmful.
    useful = std::holds_alternative<eUseful>(param) ? std::get<eUseful>(param) : eUseful::Harmful;
    Effect::StartEffect(param);
}

void ScalingEffect::InstallHooks() {
    AddListener(
        [this] {
            const float s = ScaledSize();
            // A size above 1, such as 1.6, takes the full time with the In ease; a smaller one,
            // such as 0.4, takes half the time with Out.
            if (s > 1)
                ScaleCats(s, DurationScaling, In, true);
            else
                ScaleCats(s, DurationScaling / 2, Out, true);
        },
        nullptr, [this] { ScaleCats(0.8f, DurationScaling, engine::Ease::OutElastic, false); });
}

void ScalingEffect::RestoreOnInterrupt() {
    ScaleCats(0.8f, DurationScaling, engine::Ease::OutElastic, false);
}

void ScalingEffect::ScaleCats(float size, float seconds, engine::Ease ease, bool glowOn) {
    for (BottleHanlder* bottle : LevelPlayLinks::Bottles(true)) {
        if (!BottleData::IsTavimorStyle(bottle->bottleType, true)) continue;
        // Unscaled, so a changed time scale does not stretch the tween.
        engine::Tweens::Scale(bottle->transform(), size, seconds).SetEase(ease).SetUnscaled(true);
        if (!bottle->glow) continue;
        if (glowOn)
            bottle->glow->Play(useful, true);
        else
            bottle->glow->Stop(bottle->useFul);
    }
}

// ---- FrozenEffect

FrozenEffect::FrozenEffect() {
    effectID = EffectID::FrozenClock;
    useful = eUseful::Useful;
}

FrozenEffect::FrozenEffect(float scale, float Time) : FrozenEffect() {
    timeEffect = Time;
    Value = scale;
    InstallHooks();
}

void FrozenEffect::Awake() {
    useful = eUseful::Useful;
    effectID = EffectID::FrozenClock;
    InstallHooks();
}

void FrozenEffect::StartEffect(EffectParam) {
    // A throw does nothing while the time scale is not 1, so a freeze at 0.5 is neither restarted
    // nor lengthened by a second one.
    if (engine::Time::timeScale() != 1.0f) return;
    Effect::StartEffect({});
}

void FrozenEffect::InstallHooks() {
    AddListener(
        [this] {
            // The level clock keeps its own stop stamp for the freeze, apart from pauses.
            if (!freezing_) {
                freezing_ = true;
                timeFrozenStart = engine::Time::realtimeSinceStartup();
                LevelPlayLinks::FreezeLevelClock(true);
            }
            LevelPlayLinks::FrozenOverlay(true);
            engine::Time::SetTimeScale(Value);
        },
        nullptr, [this] { EndFreeze(); });
}

void FrozenEffect::EndFreeze() {
    // The flag pairs each stop of the level clock with one release; a call with no freeze in force
    // leaves the clock, overlay and time scale alone.
    if (!freezing_) return;
    freezing_ = false;
    LevelPlayLinks::FreezeLevelClock(false);
    LevelPlayLinks::FrozenOverlay(false);
    engine::Time::SetTimeScale(1);
}

void FrozenEffect::RestoreOnInterrupt() {
    EndFreeze();
}

// ---- LighttingEffect

LighttingEffect::LighttingEffect() {
    effectID = EffectID::Lighning;
}

void LighttingEffect::Awake() {
    effectID = EffectID::Lighning;
    timeEffect = 0.5f;
    Count = 0;
    // The strike is the before hook, so it lands at once; the half second only keeps the run open
    // afterwards, and an interrupt does not undo the crashes.
    AddListener([this] { Strike(); }, nullptr, nullptr);
}

void LighttingEffect::StartEffect(EffectParam param) {
    useful = std::holds_alternative<eUseful>(param) ? std::get<eUseful>(param) : eUseful::Useful;
    Effect::StartEffect(param);
}

void LighttingEffect::Strike() {
    ++Count;
    LevelPlayLinks::ShowLightningVisuals();
    std::vector<engine::Ref<BottleHanlder>> struck;
    // Useful bottles are struck whatever the throw's own usefulness, which is passed on to each
    // crash and decides whether the dogs are scared.
    for (BottleHanlder* bottle : LevelPlayLinks::Bottles(false))
        if (bottle->useFul == eUseful::Useful) struck.emplace_back(bottle);
    // Crashes change the field, so they run over the snapshot.
    for (const auto& bottle : struck)
        if (bottle) bottle->onCrash(true, true, useful);
    if (useful == eUseful::Harmful) LevelPlayLinks::ScareDogs();
}

// ---- BuffSpeedEffect

BuffSpeedEffect::BuffSpeedEffect() {
    effectID = EffectID::BuffSpeed;
    useful = eUseful::Harmful;
}

void BuffSpeedEffect::Awake() {
    useful = eUseful::Harmful;
    effectID = EffectID::BuffSpeed;
    // Value becomes the time scale as it is: 2 doubles the game's speed, while the run keeps its
    // length because it counts unscaled time. Unlike the freeze, this leaves the level clock
    // alone.
    AddListener(
        [this] {
            LevelPlayLinks::FrozenOverlay(true);
            engine::Time::SetTimeScale(Value);
        },
        nullptr, [this] { EndSpeed(); });
}

void BuffSpeedEffect::StartEffect(EffectParam) {
    Effect::StartEffect({});
}

void BuffSpeedEffect::EndSpeed() {
    LevelPlayLinks::FrozenOverlay(false);
    engine::Time::SetTimeScale(1);
}

void BuffSpeedEffect::RestoreOnInterrupt() {
    EndSpeed();
}
