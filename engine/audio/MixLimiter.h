#pragma once
// Keeps the mixer's output below full scale however many voices pile up. Voices enter the mix
// scaled down by kHeadroom, so their sum has room before the mixer saturates; the limiter
// scales the sum back up and bends whatever rises past the knee smoothly toward the ceiling,
// so a single clip sounds as loud as before and a pile of them never clips.
#include <cstddef>
#include <cstdint>

namespace engine {

class MixLimiter {
  public:
    static constexpr float kHeadroom = 8.0f;
    static constexpr float kKnee = 0.6f;
    static constexpr float kCeiling = 0.97f;

    // A peak holds the gain down for `holdSeconds` (longer than a cycle of the lowest boom,
    // so the gain does not follow each wave), then lets it go back up over `releaseSeconds`.
    explicit MixLimiter(int rate, double holdSeconds = 0.025, double releaseSeconds = 0.05);

    // The mix of headroom-scaled voices, in place, as heard.
    void Process(std::int16_t* samples, std::size_t count);
    // The level a peak of `level` comes out at: itself up to the knee, then a smooth bend
    // that never passes the ceiling.
    static float Curve(float level);

  private:
    std::size_t hold_;      // samples
    float release_;         // the envelope's fall per sample after the hold
    float envelope_ = 0;    // the recent peak, at full loudness
    std::size_t held_ = 0;  // samples since the envelope last rose
};

}  // namespace engine
