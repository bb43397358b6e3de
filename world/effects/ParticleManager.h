/*
 * Holds the templates and, per type, the instances already made from them. Play reuses a free
 * instance or calls SpawnParticle; either way AutoDisableParticle then times the callback and the
 * release.
 */
#pragma once
// Plays typed particle templates under a caller's parent, reusing finished instances, and
// calls the caller back after a chosen delay. Survives scene changes.
#include <functional>
#include <map>
#include <vector>

#include "app/ManualSingletonMono.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class ParticleSystem;
}

class ParticleManager : public ManualSingletonMono<ParticleManager> {
  public:
    ENGINE_NESTED_ENUM(ParticleType, int, Heart = 0, Star = 1, ItemAppear = 2)

    struct Particle {
        ParticleType type = ParticleType::Heart;
        engine::Ref<engine::GameObject> particle;  // a particle-system template
    };

    // GetParticle takes the first entry of a type, so a second one with the same type has no
    // effect.
    std::vector<Particle> particles;
    // May contain references to destroyed instances; Play passes over them.
    std::map<ParticleType, std::vector<engine::Ref<engine::ParticleSystem>>> particlesDict;

    void Start() override;

    void Play(ParticleType type, const engine::Vector3& pos, engine::Transform* parrent,
              float callbackDelay, std::function<void()> callback = {});
    // Forgets the instances without destroying them, so the next Play spawns anew. Timers already
    // running hold their own reference and still finish.
    void ResetAll() { particlesDict.clear(); }
    void ResetAll(ParticleType type) { particlesDict.erase(type); }
    // Null when no entry has the type.
    engine::GameObject* GetParticle(ParticleType type) const;
    engine::ParticleSystem* SpawnParticle(ParticleType type, const engine::Vector3& pos,
                                          engine::Transform* parrent, float callbackDelay,
                                          std::function<void()> callback);
    engine::Routine AutoDisableParticle(engine::Ref<engine::ParticleSystem> ps, float callbackDelay,
                                        std::function<void()> callback);
};
