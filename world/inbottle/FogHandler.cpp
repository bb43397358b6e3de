/*
 * Puts a fog object on a countdown: init makes it the current fog and starts its particles, and
 * Update counts the time down. When it runs out, the particles stop and a routine despawns the
 * object a second later.
 */
#include "world/inbottle/FogHandler.h"

#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

void FogHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                      BottleType _bType) {
    InBottleObject::init(_id, pos, _score, _bType);
    curFog = this;
    gameObject().SetLayer(kLayer);
    transform().SetLocalPosition({});
    if (auto* ps = GetComponent<engine::ParticleSystem>()) ps->Play();
    time = timeBase;
}

void FogHandler::Update() {
    // Zero or less means the fog has already ended, so the ending below runs once per countdown.
    if (time <= 0) return;
    time -= engine::Time::deltaTime();
    if (time > 0) return;
    // A newer fog may hold the slot by now, so it is cleared only when it still points here.
    if (curFog.get() == this) curFog = nullptr;
    if (auto* ps = GetComponent<engine::ParticleSystem>()) ps->Stop();
    StartRoutine("WaitToDespawn", WaitToDespawn());
}

engine::Routine FogHandler::WaitToDespawn() {
    co_await engine::WaitForSeconds(1.0);
    OnDespawn();
}
