/*
 * Serves a particle request from a pool kept per type, creating an instance only when none is
 * free. Activity marks availability: Play activates an inactive instance, and AutoDisableParticle
 * deactivates it when its time is up, which returns it to the pool. These timers run on the
 * manager, which outlives scenes, while the instances hang under callers' objects and can vanish,
 * so references are tested before use.
 */
#include "world/effects/ParticleManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"

void ParticleManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

void ParticleManager::Play(ParticleType type, const engine::Vector3& pos,
                           engine::Transform* parrent, float callbackDelay,
                           std::function<void()> callback) {
    engine::Log::Info("PLAY PARTICLE: " + std::to_string(particlesDict.size()));
    const auto it = particlesDict.find(type);
    engine::Log::Info(it != particlesDict.end() ? "True" : "False");
    if (it == particlesDict.end()) {
        // The type gets its list only once a spawn succeeds. When it fails, no timer starts and
        // the callback is never called.
        if (engine::ParticleSystem* ps =
                SpawnParticle(type, pos, parrent, callbackDelay, std::move(callback)))
            particlesDict[type].emplace_back(ps);
        return;
    }
    for (const auto& ref : it->second) {
        engine::ParticleSystem* ps = ref.get();
        // Skips destroyed instances and those still playing.
        if (!ps || ps->gameObject().activeSelf()) continue;
        ps->gameObject().SetActive(true);
        // The callback is moved away here, so the loop must end with this return.
        StartRoutine(AutoDisableParticle(ps, callbackDelay, std::move(callback)));
        return;
    }
    if (engine::ParticleSystem* ps =
            SpawnParticle(type, pos, parrent, callbackDelay, std::move(callback)))
        it->second.emplace_back(ps);
}

engine::GameObject* ParticleManager::GetParticle(ParticleType type) const {
    for (const Particle& p : particles)
        if (p.type == type) return p.particle.get();
    return nullptr;
}

engine::ParticleSystem* ParticleManager::SpawnParticle(ParticleType type,
                                                       const engine::Vector3& pos,
                                                       engine::Transform* parrent,
                                                       float callbackDelay,
                                                       std::function<void()> callback) {
    engine::GameObject* prefab = GetParticle(type);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(*prefab);
    if (!go) return nullptr;
    const engine::Vector3 scale = go->transform().localScale();
    // Keeping the world pose while changing parent may alter the local scale, so the template's
    // own scale is saved before and restored after.
    go->transform().SetParent(parrent, true);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalScale(scale);
    auto* ps = go->GetComponent<engine::ParticleSystem>();
    if (!ps) return nullptr;
    StartRoutine(AutoDisableParticle(ps, callbackDelay, std::move(callback)));
    return ps;
}

engine::Routine ParticleManager::AutoDisableParticle(engine::Ref<engine::ParticleSystem> ps,
                                                     float callbackDelay,
                                                     std::function<void()> callback) {
    if (!ps) co_return;
    // Time left after the callback: duration 2, lifetime 1 and delay 0.5 leave 2.5 seconds, 3 in
    // all. With a delay of 4 the result is -1, the second wait is skipped and the instance is
    // deactivated straight after the callback.
    const float total = ps->main().duration + ps->main().startLifetime - callbackDelay;
    co_await engine::WaitForSecondsRealtime(callbackDelay);
    // The instance lives under the caller's object: once it is gone (the caller's scene was
    // left), so is whatever the callback would touch.
    if (!ps) co_return;
    if (callback) callback();
    if (total > 0) co_await engine::WaitForSecondsRealtime(total);
    // Tested again, since the instance may have been destroyed during the callback or the second
    // wait.
    if (engine::ParticleSystem* p = ps.get()) p->gameObject().SetActive(false);
}
