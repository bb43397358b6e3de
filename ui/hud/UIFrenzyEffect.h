#pragma once
// The frenzy overlay: particles that the frenzy effect plays, loops and stops.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

class UIFrenzyEffect : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particles;

    void Start() override;
    // From the beginning, not looping.
    void Play();
    // Advanced to `timeRestart` seconds, not looping (play resumed after a pause).
    void Resart(float timeRestart);
    // True: the particles keep running in a loop; false: they stop emitting.
    void Stop(bool isLoop);
};
