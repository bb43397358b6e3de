/*
 * Runs a boss fight from the score. Init arms it and subscribes to score changes; each change
 * recomputes the health fraction, redraws both bars and throws the effects whose thresholds have
 * been reached. Independently, Update counts real time and throws a timed effect at the end of
 * each wait. The two paths share indexEffect: thresholds move it forward, and the timed throw uses
 * it to pick from canUse.
 */
#include "world/boss/ImABoss.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "play/ScoreManager.h"
#include "world/animals/AnimalLinks.h"

void ImABoss::Init(const ConfigBossRecord& configBoss, int _health) {
    health = _health;
    config = configBoss;
    currentHealth = 0;
    indexEffect = 0;
    oldPowerPercent = 0;
    // A replay in place must not inherit the spent thresholds and timer of the last attempt.
    indexPower = 0;
    duration = 0;
    percentHealth = 1;
    engine::Log::Error("Health" + std::to_string(health));
    canUse = configBoss.GetEffects();
    timeWaitNext = configBoss.timeWaitNext;
    nameBoss = ParseString(configBoss.name);
    // Init can run again on the same boss; a second subscription would handle each score change
    // twice.
    if (!subscribed_) {
        scoreToken_ =
            ScoreManager::Instance().changeScoreEvent.Add(*this, [this](int s) { UpdateHeath(s); });
        subscribed_ = true;
    }
    OpeningThrow();
}

void ImABoss::OpeningThrow() {
    if (std::find(canUse.begin(), canUse.end(), EffectID::ThrowDog) == canUse.end()) return;
    AnimalLinks::Throw(EffectID::ThrowDog);
    ShowBurst(EffectID::ThrowDog, kOpeningBurstLife);
}

void ImABoss::OnDestroy() {
    if (subscribed_) ScoreManager::Instance().changeScoreEvent.Remove(scoreToken_);
    subscribed_ = false;
}

void ImABoss::UpdateHeath(int /*score*/) {
    const int s = ScoreManager::Instance().Score();
    currentHealth = s;
    if (health > 0) {
        // With health 200, a score of 50 gives 0.75. A score above the target makes this negative,
        // which the bar clamps.
        percentHealth = 1 - static_cast<float>(s) / static_cast<float>(health);
        UpdateBars();
    }
    PassThresholds();
}

void ImABoss::UpdateBars() {
    if (!power.empty() && indexPower < static_cast<int>(power.size())) {
        const float k = power[static_cast<std::size_t>(indexPower)].key;
        // Progress from full health down to the next key: with key 0.5 and health at 0.75 it is 1
        // - 0.25 / 0.5 = 0.5. A key of 1 would divide by zero, so it yields 0.
        const float progress = 1 - k == 0 ? 0 : 1 - (percentHealth - k) / (1 - k);
        oldPowerPercent = std::max(oldPowerPercent, progress);
        SetPowerFill(oldPowerPercent);
    } else {
        SetPowerFill(0);
    }
    // The offset shortens the full bar: at 0.3 a full boss fills 0.7, and half health fills 0.35.
    const float range = 1 - OffsetPercentHealth;
    if (engine::Image* bar = healthbar.get())
        bar->fillAmount = std::clamp(percentHealth * range, 0.0f, std::max(range, 0.0f));
}

void ImABoss::PassThresholds() {
    for (int i = indexPower; i < static_cast<int>(power.size()); ++i) {
        const PowerDictionary& entry = power[static_cast<std::size_t>(i)];
        // One score jump can reach several keys: at health 0.3, keys 0.7 and 0.4 both throw and
        // indexPower ends at 2. Entries before indexPower are not looked at again until the next
        // Init.
        if (percentHealth > entry.key) continue;
        AnimalLinks::Throw(entry.value, eUseful::Harmful);
        SetPowerFill(0);
        indexPower = i + 1;
        const int last = std::max(static_cast<int>(canUse.size()) - 1, 0);
        indexEffect = std::clamp(indexEffect + 1, 0, last);
    }
}

void ImABoss::Update() {
    // A lesson's pause holds the boss like any pause, though it leaves the running flag set.
    if (health <= 0 || canUse.size() < 2 || !AnimalLinks::PlayAdvancing()) return;
    if (duration < timeWaitNext) {
        // The clamp stops exactly at the wait, so the throw comes on the next update that gets
        // past the guard.
        duration = std::clamp(duration + engine::Time::unscaledDeltaTime(), 0.0f, timeWaitNext);
        return;
    }
    duration = 0;
    TimedThrow();
}

void ImABoss::TimedThrow() {
    const int count = static_cast<int>(canUse.size());
    if (indexEffect < 0) indexEffect = 0;
    // ThrowDog belongs to the opening throw, so the timed throw steps over it and wraps to 0 past
    // the end. The index is not advanced otherwise, so the same effect repeats until a threshold
    // moves it.
    if (indexEffect < count && canUse[static_cast<std::size_t>(indexEffect)] == EffectID::ThrowDog)
        ++indexEffect;
    if (indexEffect >= count) indexEffect = 0;
    const EffectID id = canUse[static_cast<std::size_t>(indexEffect)];
    AnimalLinks::Throw(id, eUseful::Harmful);
    ShowBurst(id, kTimedBurstLife);
}

void ImABoss::Power(EffectID id) {
    engine::Log::Error("Powerrrrrrrrrrrrrrrrrrrrrrrrrrrrr");
    AnimalLinks::Throw(id);
}

void ImABoss::ShowBurst(EffectID id, float life) {
    const engine::GameObject* prefab = GetValue(id);
    if (!prefab) return;
    engine::GameObject* go = engine::Instantiate(*prefab, &transform(), false);
    if (!go) return;
    if (auto* ps = go->GetComponent<engine::ParticleSystem>()) ps->Emit(kBurstCount);
    go->world().Destroy(*go, life);
}

void ImABoss::SetPowerFill(float amount) const {
    if (engine::Image* bar = imgPower.get()) bar->fillAmount = amount;
}

engine::GameObject* ImABoss::GetValue(EffectID id) const {
    for (const MyDictionaryEntry& e : Skills)
        if (e.key == id) return e.value.get();
    return nullptr;
}
