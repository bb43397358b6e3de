#pragma once
// A waveform as 16-bit PCM: interleaved samples the mixer can play as they are, or a WAV
// file in memory for it to load and convert.
#include <cstdint>
#include <vector>

#include "engine/audio/Waveform.h"

namespace engine {

class WavEncoder {
  public:
    // A mono WAV file. Samples past [-1, 1] are clamped.
    static std::vector<std::uint8_t> Encode(const Waveform& wave);
    // The samples, each repeated on `channels` channels.
    static std::vector<std::int16_t> Pcm(const Waveform& wave, int channels);
    static std::int16_t ToPcm(float sample);
};

}  // namespace engine
