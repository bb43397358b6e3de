#pragma once
// The components of the two player templates; each works on the audio source of its object.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class SoundPlayerScript : public engine::Behaviour {
  public:
    // One-shots overlap and leave the source's clip as it is.
    void PlaySound(std::shared_ptr<const engine::AudioClip> inClip);
    void PlaySoundLoop(std::shared_ptr<const engine::AudioClip> inClip, float timeDelay);
    // Stops only when the source plays a clip of exactly that name.
    void StopSound(const std::string& clipName);
    bool IsPlaying(const std::string& name) const;
    void Mute(bool mute);
    bool IsMute() const;
};

class MusicPlayerScript : public engine::Behaviour {
  public:
    void Awake() override;
    void PlaySound(std::shared_ptr<const engine::AudioClip> inClip);
    void PauseSound();
    void Stop();
    void Mute(bool mute);
    bool IsMute() const;
    void Volume(float volume);
    float GetVolume() const;
    bool IsPlaying() const;
};

// An attribute kept for its name; nothing applies it.
struct SoundClipAttribute {
    explicit SoundClipAttribute(std::string n) : name(std::move(n)) {}
    std::string name;
};
