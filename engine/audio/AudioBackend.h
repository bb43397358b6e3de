#pragma once
// What a sound back end is told. Times are the audio clock's seconds (unscaled game time);
// the service decides when voices start and end, the back end makes (or records) the sound.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    std::string source;  // the playing object's name
    bool loop = false;
    bool oneShot = false;
    float volume = 1.0f;  // source volume x one-shot scale x listener volume
    bool muted = false;
    // Heard at all: unmuted, some volume, and a listener to hear it.
    bool audible() const { return !muted && volume > 0.0f; }
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Start(const Voice& voice, double time) = 0;
    virtual void Stop(std::uint64_t id, double time) = 0;
    virtual void SetPaused(std::uint64_t id, bool paused, double time) = 0;
    virtual void SetVolume(const Voice& voice, double time) = 0;
};

}  // namespace engine
