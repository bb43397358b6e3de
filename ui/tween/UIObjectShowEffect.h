#pragma once
// The staged appearance of a result-dialog element: a stamp from double size or a grow-in.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

ENGINE_ENUM(ObjectShowEffect, int, Stamp = 0, FadeIn = 1)

class UIObjectShowEffect : public engine::Behaviour {
  public:
    ObjectShowEffect effect = ObjectShowEffect::Stamp;
    float duration = 0.3f;
    bool playOnEnable = false;
    engine::Ref<engine::ParticleSystem> ptc;

    void Play(std::function<void()> cb);
};
