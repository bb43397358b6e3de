#pragma once
// A tone of one wave shape, at a fixed frequency or following a pitch curve, with optional
// vibrato. Saw and square are band-limited at their edges, so high notes do not alias.
#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace engine {

enum class WaveShape { Sine, Triangle, Saw, Square };

class Oscillator {
  public:
    explicit Oscillator(WaveShape shape = WaveShape::Sine) : shape_(shape) {}
    // The share of each cycle a square spends high (0.5: a plain square).
    Oscillator& PulseWidth(float width);
    // Pitch wobbles by `depth` (a fraction of the frequency) `hz` times a second.
    Oscillator& Vibrato(float hz, float depth);
    // Where in its cycle the tone starts (0..1).
    Oscillator& Phase(float cycles);

    Waveform Render(float frequency, double seconds) const;
    // The frequency in Hz follows the curve.
    Waveform Render(const Envelope& frequency, double seconds) const;

  private:
    WaveShape shape_;
    float width_ = 0.5f;
    float vibratoHz_ = 0;
    float vibratoDepth_ = 0;
    float phase_ = 0;
};

}  // namespace engine
