#pragma once
// Seeded noise: the same seed makes the same sound on every machine and every run.
#include <cstdint>

#include "engine/audio/Waveform.h"

namespace engine {

class Noise {
  public:
    explicit Noise(std::uint64_t seed);
    // Uniform in [-1, 1).
    float Next();
    float Uniform(float low, float high);
    // White noise of `seconds`.
    Waveform White(double seconds);
    // About `perSecond` single-sample clicks at random times and heights, signs mixed: the
    // raw stuff of crackle and rain (shape them with a filter).
    Waveform Clicks(double seconds, float perSecond);

  private:
    std::uint64_t state_;
};

}  // namespace engine
