#pragma once
// A waveform as a 16-bit PCM mono WAV file in memory: what SDL_mixer loads.
#include <cstdint>
#include <vector>

#include "engine/audio/Waveform.h"

namespace engine {

class WavEncoder {
  public:
    // Samples past [-1, 1] are clamped.
    static std::vector<std::uint8_t> Encode(const Waveform& wave);
    static std::int16_t ToPcm(float sample);
};

}  // namespace engine
