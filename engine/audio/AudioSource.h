#pragma once
// Plays clips on its object. Play starts `clip` (restarting it if it was playing); PlayDelayed
// starts it that many seconds later and counts as playing from the call (so Stop cancels it);
// PlayOneShot plays a clip over whatever plays, any number at once, without touching `clip`.
// Stop, Pause and UnPause act on everything the source plays, one-shots included. Audio runs
// on real (unscaled) time. A muted source goes on playing, unheard. `volume`, `mute` changes
// take effect at the next frame. Disabling the source stops it; with playOnAwake and a clip,
// each enabling plays it.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
  public:
    AudioSource() = default;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // The clip (not the one-shots) is playing or waiting for its delay, and not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::uint64_t main_ = 0;
    bool paused_ = false;
};

}  // namespace engine
