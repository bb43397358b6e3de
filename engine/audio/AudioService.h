#pragma once
// The world's sound: it starts voices when they are due, ends them when their clip has played
// out, follows volume and mute changes and tells the back end. The back end is the recording
// one until the runtime asks for SDL_mixer (tests never need an audio device).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioService final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Audio;
    explicit AudioService(World& world);
    ~AudioService() override;

    // Opens the sound device through SDL_mixer; false (and the recorder kept) when it fails.
    bool UseSdlMixer();
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recorder, while it is the back end.
    RecordingAudioBackend* recorder() {
        return dynamic_cast<RecordingAudioBackend*>(backend_.get());
    }
    // The audio clock: unscaled game time.
    static double Now();

    std::uint64_t Schedule(AudioSource& source, std::shared_ptr<const AudioClip> clip, double delay,
                           bool oneShot, float volumeScale);
    void StopVoices(const AudioSource& source);
    void StopVoice(std::uint64_t id);
    void PauseVoices(const AudioSource& source, bool paused);
    bool IsActive(std::uint64_t id) const;
    double PlayedSeconds(std::uint64_t id) const;

    void OnAnimate() override;

  private:
    struct Playing {
        Voice voice;
        Ref<AudioSource> source;
        float volumeScale = 1;
        double startAt = 0;
        bool started = false;
        bool paused = false;
        double pausedAt = 0;
        double played = 0;    // seconds before the current run
        double runStart = 0;  // when the current run began
    };
    void Begin(Playing& p, double time, bool hearing);
    void End(Playing& p, double time);
    void Refresh(Playing& p, bool hearing);
    Playing* Find(std::uint64_t id);
    const Playing* Find(std::uint64_t id) const;
    bool Hearing();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Playing> voices_;
    std::uint64_t nextId_ = 0;
    bool warnedDeaf_ = false;
};

}  // namespace engine
