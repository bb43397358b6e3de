/*
 * Turns float samples into 16-bit ones, either bare and repeated per channel or behind a 44-byte
 * WAV header. Encode sizes the buffer first and Writer fills it front to back without bounds
 * checks, so the size and the fields written must agree.
 */
#include "engine/audio/WavEncoder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Writes little-endian fields into a buffer sized up front.
class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    // Lowest byte first: 44100 is 0xAC44, so the file gets 44 then AC.
    void Put(std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_[at_++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    // Five characters because a four-letter literal ends in a null, which is not written.
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i)
            out_[at_++] = static_cast<std::uint8_t>(tag[i]);
    }

  private:
    std::vector<std::uint8_t>& out_;
    std::size_t at_ = 0;
};

}  // namespace

std::int16_t WavEncoder::ToPcm(float sample) {
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    // The cast drops the fraction, so a half is added away from zero first: 0.5 scales to 16383.5
    // and becomes 16384.
    return static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));  // rounded
}

std::vector<std::int16_t> WavEncoder::Pcm(const Waveform& wave, int channels) {
    // A channel count below one is taken as one.
    const auto n = static_cast<std::size_t>(std::max(1, channels));
    std::vector<std::int16_t> out(wave.size() * n);
    for (std::size_t i = 0; i < wave.size(); ++i)
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * n), n, ToPcm(wave[i]));
    return out;
}

std::vector<std::uint8_t> WavEncoder::Encode(const Waveform& wave) {
    constexpr std::uint32_t kChannels = 1, kBits = 16, kRate = Waveform::kRate;
    const auto data = static_cast<std::uint32_t>(wave.size() * 2);
    std::vector<std::uint8_t> out(44 + std::size_t{data});
    Writer w(out);
    w.Tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    w.Put(36 + data, 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Put(16, 4);
    w.Put(1, 2);  // PCM
    w.Put(kChannels, 2);
    w.Put(kRate, 4);
    // Bytes per second: 44100 * 1 * 16 / 8 = 88200.
    w.Put(kRate * kChannels * kBits / 8, 4);
    w.Put(kChannels * kBits / 8, 2);
    w.Put(kBits, 2);
    w.Tag("data");
    w.Put(data, 4);
    for (const float s : wave.samples())
        w.Put(static_cast<std::uint16_t>(ToPcm(s)), 2);
    return out;
}

}  // namespace engine
