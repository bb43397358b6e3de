#pragma once
// A curve over time, made of segments: amplitude envelopes, pitch glides, filter sweeps.
// After its last segment it holds its last value.
#include <vector>

#include "engine/audio/Waveform.h"

namespace engine {

class Envelope {
  public:
    enum class Curve { Linear, Exponential };

    explicit Envelope(float start = 0.0f) : start_(start) {}
    // Moves to `value` over `seconds`. Exponential moves need both ends of one sign and not
    // zero (a glide in pitch, a natural decay); otherwise they move linearly.
    Envelope& To(float value, double seconds, Curve curve = Curve::Linear);
    // Stays at the last value for `seconds`.
    Envelope& Hold(double seconds);

    // Up to 1 over `attack`, then a natural decay to silence (-60 dB) over `decay`.
    static Envelope Percussive(double attack, double decay);
    // Attack to 1, decay to `sustain`, held until `seconds - release`, then released to 0.
    static Envelope Adsr(double attack, double decay, float sustain, double release,
                         double seconds);

    double seconds() const;
    float last() const { return segments_.empty() ? start_ : segments_.back().value; }
    float At(double t) const;
    // The curve sampled at the mixer's rate, `seconds` long.
    Waveform Render(double seconds) const;
    // Multiplies the waveform by the curve.
    Waveform& Apply(Waveform& wave) const;

  private:
    struct Segment {
        float value;
        double seconds;
        Curve curve;
    };
    template <typename Put>
    void Walk(std::span<float> wave, Put put) const;

    float start_;
    std::vector<Segment> segments_;
};

}  // namespace engine
