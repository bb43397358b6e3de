#pragma once
// The ears of the scene. Sounds are heard only while an enabled listener is active; `volume`
// scales everything (the master volume).
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
  public:
    AudioListener() = default;
    static float volume();
    static void SetVolume(float v);
};

}  // namespace engine
