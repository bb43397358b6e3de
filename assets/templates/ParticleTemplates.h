#pragma once
// The particle templates, under "Game/Particle/": the particle manager's typed bursts (heart,
// star, item appear) and the boss's skill bursts ("Game/Particle/Boss/" + an effect name).
#include <string>

#include "records/EffectID.h"

namespace assets {

void RegisterParticleTemplates();
// The resource path of the burst shown when the boss throws `id`.
std::string BossSkillParticlePath(EffectID id);
// The boot object carrying the particle manager with its templates.
void ParticleManagerObject(const char* name);

}  // namespace assets
