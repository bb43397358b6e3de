#pragma once
// Mono samples in [-1, 1] at the mixer's rate: what sounds are synthesised into, mixed, levelled
// and made into loops before they are encoded for the mixer.
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Waveform {
  public:
    static constexpr int kRate = 44100;

    Waveform() = default;
    // Silence of `seconds`.
    explicit Waveform(double seconds);
    static std::size_t SamplesFor(double seconds);

    std::size_t size() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    std::span<float> samples() { return samples_; }
    std::span<const float> samples() const { return samples_; }
    bool operator==(const Waveform&) const = default;

    // Cuts or pads with silence to exactly `seconds`.
    Waveform& Resize(double seconds);
    // Adds `other` x gain from `atSeconds` on; what runs past the end is dropped.
    Waveform& Mix(const Waveform& other, float gain = 1.0f, double atSeconds = 0.0);
    // Sample by sample product (tremolo, ring modulation); past `other`'s end is silence.
    Waveform& Multiply(const Waveform& other);
    Waveform& Gain(float gain);

    float Peak() const;
    float Rms() const;
    // The RMS of the loudest `window` seconds: how loud the sound is heard, whatever its tail.
    float LoudestRms(double window = 0.05) const;
    // Scales the loudest window to `rms`, then lower if the peak would pass `maxPeak`.
    Waveform& Balance(float rms, float maxPeak);

    // One-shots: fades in over `in` and out over `out` seconds, so it starts and ends at zero.
    Waveform& FadeEdges(double in, double out);
    // Loops: what runs past `seconds` is added onto the start (the tails of a periodic tune
    // wrap round), leaving exactly `seconds`.
    Waveform& FoldIntoLoop(double seconds);
    // Loops: what runs past `seconds` is crossfaded into the start (noise has no period),
    // leaving exactly `seconds`.
    Waveform& CrossfadeIntoLoop(double seconds);
    // Loops: turns the loop to start at the quietest rising zero crossing of its first
    // `search` seconds, so it starts and ends next to zero.
    Waveform& StartAtZeroCrossing(double search = 0.01);

  private:
    std::vector<float> samples_;
};

}  // namespace engine
