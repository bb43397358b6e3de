#pragma once
// Plays voices through SDL_mixer, one mixer channel each. Opening it makes every declared
// synthesised clip, so no sound is made mid-game; clips with neither file nor synthesis are
// silent here (the service still times them). Opened only on request: tests never touch a
// device.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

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

    // How many clips are ready to play.
    std::size_t chunkCount() const { return chunks_.size(); }

  private:
    void PrepareDeclared();
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Mix_Chunk* Decode(const AudioClip& clip);
    static Mix_Chunk* Load(const std::vector<std::uint8_t>& wav);
    int ChannelOf(std::uint64_t id) const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file, or by path when made; freed on close
    struct Channel {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<std::uint64_t, Channel> voices_;
};

}  // namespace engine
