/*
 * Keeps the scene's effects in one list and passes throws and interrupts on to the one with the
 * matching id. Start fills each listed effect that has a table row with its time and value. The
 * static queries go through the first registry that woke and answer 0 or false when there is none,
 * so callers such as the bottle draws need no registry of their own.
 */
#include "play/effects/ThrowEffect.h"

#include "data/ZQConfigManager.h"

void ThrowEffect::Awake() {
    if (!instance) instance = this;
}

void ThrowEffect::Start() {
    // Every effect of the scene has set its id in its constructor, so the table finds them
    // whatever order the scene's objects wake in.
    ApplyTable();
}

void ThrowEffect::OnDestroy() {
    // A second registry never became the instance, so its destruction must not clear the first
    // one.
    if (instance.get() == this) instance.reset();
}

void ThrowEffect::ApplyTable() {
    auto& table = ZQConfigManager::configEffect;
    if (!table) ZQConfigManager::LoadFileConfig(table, {"Config/ConfigEffect"});
    if (!table) return;
    for (const auto& entry : engine::EnumEntries<EffectID>()) {
        const ConfigEffectRecord* r = table->GetLeveByID(static_cast<int>(entry.value));
        if (!r) continue;
        // Init is virtual, so InitMachineEffect also rebuilds its pattern list here. Effects
        // without a table row keep the time and value they have.
        if (Effect* e = GetEffect(static_cast<EffectID>(r->ID))) e->Init(r->TimeEffect, r->Value);
    }
}

Effect* ThrowEffect::GetEffect(EffectID id) const {
    for (const auto& e : effects)
        if (e && e->ID() == id) return e.get();
    return nullptr;
}

void ThrowEffect::Throw(EffectID effectID, EffectParam param) {
    if (effectID == EffectID::None) return;
    if (Effect* e = GetEffect(effectID)) e->StartEffect(param);
}

void ThrowEffect::Interup(EffectID effectID) {
    if (effectID != EffectID::None) {
        if (Effect* e = GetEffect(effectID)) e->Interup();
        return;
    }
    // Reached with EffectID::None, which here stands for every registered effect, while Throw
    // ignores it.
    for (const auto& e : effects)
        if (e) e->Interup();
}

float ThrowEffect::DurationOf(EffectID id) {
    if (!instance) return 0;
    const Effect* e = instance->GetEffect(id);
    return e ? e->Duration() : 0;
}

bool ThrowEffect::Runs(EffectID id) {
    if (!instance) return false;
    const Effect* e = instance->GetEffect(id);
    return e && (e->HasRun() || e->Duration() > 0);
}
