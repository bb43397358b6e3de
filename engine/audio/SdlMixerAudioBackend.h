#pragma once
// Plays voices through SDL_mixer, one mixer channel each. Opening it starts making every
// declared synthesised clip on a few helper threads, so start-up does not wait for them and
// no sound is made mid-game; a clip asked for before it is made is waited for. Clips with
// neither file nor synthesis are silent here (the service still times them). The mix goes
// through a limiter, so voices piling up never clip. Opened only on request: tests never touch
// a device.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixLimiter.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
  public:
    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    // Opens the device; false with a log line when there is none.
    bool Open();
    bool isOpen() const { return open_; }

    void Start(const Voice& voice, double time) override;
    void Stop(std::uint64_t id, double time) override;
    void SetPaused(std::uint64_t id, bool paused, double time) override;
    void SetVolume(const Voice& voice, double time) override;

    // Waits until every declared clip is made.
    void WaitForSounds();
    // How many clips are ready to play.
    std::size_t chunkCount() const { return chunks_.size(); }

  private:
    void PrepareDeclared();
    // Takes in the clips made so far; with `wait`, all of them.
    void Collect(bool wait);
    void StopHelpers();
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Mix_Chunk* Decode(const AudioClip& clip);
    // The synthesised clip in a form the mixer takes: its own samples when the device plays
    // 16-bit at the synthesis rate, else a WAV file for it to convert.
    struct Made {
        std::vector<std::int16_t> pcm;
        std::vector<std::uint8_t> wav;
    };
    Made Make(const AudioClip& clip) const;
    Mix_Chunk* Chunk(Made made);
    int ChannelOf(std::uint64_t id) const;
    // Puts the limiter on the mix when the mixer mixes 16-bit samples (what it is opened
    // with); from then on every chunk plays scaled down by the limiter's headroom.
    void LimitTheMix();
    static void PostMix(void* self, std::uint8_t* stream, int bytes);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file, or by path when made; freed on close
    std::vector<std::vector<std::int16_t>> samples_;  // what made chunks play from
    int deviceChannels_ = 0;                          // 0: the device is not 16-bit 44.1 kHz
    std::unique_ptr<MixLimiter> limiter_;             // null: the mix is not 16-bit
    struct Channel {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<std::uint64_t, Channel> voices_;

    // Clips being made: the helpers take them in turn; each one's result comes back through
    // its future.
    struct Batch {
        std::vector<std::shared_ptr<const AudioClip>> clips;
        std::vector<std::promise<Made>> made;
        std::atomic<std::size_t> next = 0;
        std::atomic<bool> stop = false;
        std::atomic<std::int64_t> doneAt = 0;  // steady-clock ticks when the last was made
    };
    std::unique_ptr<Batch> batch_;
    std::map<std::string, std::future<Made>> pending_;  // by path
    std::size_t madeCount_ = 0;
    std::chrono::steady_clock::time_point madeSince_;
    std::vector<std::jthread> helpers_;
};

}  // namespace engine
