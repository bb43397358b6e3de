#include "play/effects/EffectKinds.h"

#include <cmath>

#include "engine/time/Time.h"
#include "play/LevelPlayLinks.h"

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

float ScalingEffect::ScaledSize() const {
    if (Value == 0) return 0.8f;
    return 0.8f * (useful == eUseful::Harmful ? 1.0f / Value : Value);
}

void ScalingEffect::StartEffect(EffectParam param) {
    useful = std::holds_alternative<eUseful>(param) ? std::get<eUseful>(param) : eUseful::Harmful;
    Effect::StartEffect(param);
}

void ScalingEffect::InstallHooks() {
    AddListener(
        [this] {
            const float s = ScaledSize();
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

void ScalingEffect::ScaleCats(float, float, engine::Ease, bool) {}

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
    if (engine::Time::timeScale() != 1.0f) return;
    Effect::StartEffect({});
}

void FrozenEffect::InstallHooks() {
    AddListener(
        [this] {
            // A throw during a freeze (possible only at a value of 1) keeps the first start,
            // so no frozen span is lost.
            if (!freezing_) {
                freezing_ = true;
                timeFrozenStart = engine::Time::realtimeSinceStartup();
                pausedWithin = 0;
            }
            LevelPlayLinks::FrozenOverlay(true);
            engine::Time::SetTimeScale(Value);
        },
        [this] {
            if (!PlayIsRunning()) pausedWithin += engine::Time::unscaledDeltaTime();
        },
        [this] { EndFreeze(); });
}

void FrozenEffect::EndFreeze() {
    if (!freezing_) return;
    freezing_ = false;
    // A pause within the freeze moves the clock by itself; give back only the rest.
    const float span = engine::Time::realtimeSinceStartup() - timeFrozenStart - pausedWithin;
    LevelPlayLinks::ShiftLevelClock(span > 0 ? span : 0);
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
    AddListener([this] { Strike(); }, nullptr, nullptr);
}

void LighttingEffect::StartEffect(EffectParam param) {
    useful = std::holds_alternative<eUseful>(param) ? std::get<eUseful>(param) : eUseful::Useful;
    Effect::StartEffect(param);
}

void LighttingEffect::Strike() {
    ++Count;
    LevelPlayLinks::ShowLightningVisuals();
}

// ---- BuffSpeedEffect

BuffSpeedEffect::BuffSpeedEffect() {
    effectID = EffectID::BuffSpeed;
    useful = eUseful::Harmful;
}

void BuffSpeedEffect::Awake() {
    useful = eUseful::Harmful;
    effectID = EffectID::BuffSpeed;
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
