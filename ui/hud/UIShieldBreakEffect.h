#pragma once
// The shield-break animation and its particles.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

class UIShieldBreakEffect : public engine::Behaviour {
  public:
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::ParticleSystem> ptc;

    void Play();
    // The clip's last event.
    void End();
};
