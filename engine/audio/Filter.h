#pragma once
// A two-pole filter (low-pass, high-pass or band-pass) at a fixed frequency or following a
// sweep. Each Apply starts from rest.
#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace engine {

class Filter {
  public:
    enum class Kind { LowPass, HighPass, BandPass };
    // `q` sets the resonance (0.707: none); for a band-pass, its narrowness.
    Filter(Kind kind, float frequency, float q = 0.7071f);

    Waveform& Apply(Waveform& wave) const;
    // The frequency follows the curve (Hz over time) in place of the fixed one.
    Waveform& Apply(Waveform& wave, const Envelope& frequency) const;

  private:
    struct Coefficients {
        double b0, b1, b2, a1, a2;
    };
    Coefficients For(double frequency) const;

    Kind kind_;
    float frequency_;
    float q_;
};

}  // namespace engine
