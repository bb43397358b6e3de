#include "world/boss/ImABoss.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "play/ScoreManager.h"
#include "world/animals/AnimalLinks.h"

void ImABoss::Init(const ConfigBossRecord& configBoss, int _health) {
    health = _health;
    config = configBoss;
    currentHealth = 0;
    indexEffect = 0;
    oldPowerPercent = 0;
    engine::Log::Error("Health" + std::to_string(health));
    canUse = configBoss.GetEffects();
    timeWaitNext = configBoss.timeWaitNext;
    nameBoss = ParseString(configBoss.name);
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
}

void ImABoss::OnDestroy() {
    if (subscribed_) ScoreManager::Instance().changeScoreEvent.Remove(scoreToken_);
    subscribed_ = false;
}

void ImABoss::UpdateHeath(int score) {
    currentHealth = score;
    if (health > 0) percentHealth = 1 - static_cast<float>(score) / static_cast<float>(health);
}

engine::GameObject* ImABoss::GetValue(EffectID id) const {
    for (const MyDictionaryEntry& e : Skills)
        if (e.key == id) return e.value.get();
    return nullptr;
}
