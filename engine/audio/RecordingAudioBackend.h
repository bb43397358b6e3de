#pragma once
// The back end of tests and headless runs: keeps what played, when and for how long.
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
    Voice voice;
    double start = 0;
    double end = -1;  // -1 while it plays
    double paused = 0;
    bool wasAudible = false;  // audible at some moment
    bool playing() const { return end < 0; }
    // Seconds it sounded (pauses left out); up to `now` while playing.
    double Duration(double now) const { return (end < 0 ? now : end) - start - paused; }

  private:
    friend class RecordingAudioBackend;
    double pausedAt = -1;
};

class RecordingAudioBackend final : public AudioBackend {
  public:
    void Start(const Voice& voice, double time) override;
    void Stop(std::uint64_t id, double time) override;
    void SetPaused(std::uint64_t id, bool paused, double time) override;
    void SetVolume(const Voice& voice, double time) override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // Records that were heard, of one clip name (all clips when empty).
    std::vector<AudioRecord> Audible(std::string_view clipName = {}) const;
    void Clear() { records_.clear(); }

  private:
    AudioRecord* Find(std::uint64_t id);
    std::vector<AudioRecord> records_;
};

}  // namespace engine
