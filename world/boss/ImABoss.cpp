#include "world/boss/ImABoss.h"

#include "engine/core/Log.h"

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
