#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int rate, double holdSeconds, double releaseSeconds)
    : hold_(static_cast<std::size_t>(std::max(1, rate) * std::max(0.0, holdSeconds))),
      release_(static_cast<float>(std::exp(-1.0 / (std::max(1, rate) * releaseSeconds)))) {}

float MixLimiter::Curve(float level) {
    if (level <= kKnee) return level;
    constexpr float kRoom = kCeiling - kKnee;
    return kKnee + kRoom * std::tanh((level - kKnee) / kRoom);
}

void MixLimiter::Process(std::int16_t* samples, std::size_t count) {
    constexpr float kIn = kHeadroom / 32768.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float x = static_cast<float>(samples[i]) * kIn;
        // Rises at once with a peak, holds, then falls, so the gain follows the pile of voices
        // rather than each wave; a sample never exceeds the envelope, nor its output the
        // ceiling.
        const float level = std::fabs(x);
        if (level >= envelope_) {
            envelope_ = level;
            held_ = 0;
        } else if (held_ < hold_) {
            ++held_;
        } else {
            envelope_ = std::max(level, envelope_ * release_);
        }
        const float gain = envelope_ > kKnee ? Curve(envelope_) / envelope_ : 1.0f;
        samples[i] = static_cast<std::int16_t>(std::lround(x * gain * 32767.0f));
    }
}

}  // namespace engine
