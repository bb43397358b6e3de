/*
 * Draws all its noise from one 64-bit state, so results depend on the seed and the order of calls.
 */
#include "engine/audio/Noise.h"

namespace engine {

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Zero must be avoided: shifts and xors would leave it zero forever.
    if (state_ == 0) state_ = 1;
}

float Noise::Next() {
    // xorshift64*: fast, and its integer steps are the same everywhere.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits over 2^23 give [0, 2), shifted to [-1, 1).
    return static_cast<float>(static_cast<double>(r >> 40) / static_cast<double>(1ull << 23) - 1.0);
}

float Noise::Uniform(float low, float high) {
    return low + (high - low) * (Next() + 1.0f) * 0.5f;
}

Waveform Noise::White(double seconds) {
    Waveform out(seconds);
    for (float& s : out.samples())
        s = Next();
    return out;
}

Waveform Noise::Clicks(double seconds, float perSecond) {
    Waveform out(seconds);
    // The chance that a given sample holds a click.
    const float chance = perSecond / Waveform::kRate;
    for (float& s : out.samples())
        if (Uniform(0, 1) < chance) s = Next();
    return out;
}

}  // namespace engine
