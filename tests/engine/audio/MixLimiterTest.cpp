#include "engine/audio/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

// `voices` copies of a tone of the given peak, mixed as the mixer would: each at 1/headroom,
// the sum saturating at 16 bits.
std::vector<std::int16_t> Pile(int voices, float peak, double seconds = 0.3) {
    const Waveform tone = Oscillator(WaveShape::Square).Render(330, seconds).Balance(1, peak);
    std::vector<std::int16_t> mix(tone.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double one = std::lround(tone[i] * 32767.0 / MixLimiter::kHeadroom);
        mix[i] = static_cast<std::int16_t>(std::clamp(one * voices, -32768.0, 32767.0));
    }
    return mix;
}

int PeakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(MixLimiter, CurvePassesLowLevelsAndBendsBelowTheCeiling) {
    EXPECT_FLOAT_EQ(MixLimiter::Curve(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MixLimiter::Curve(MixLimiter::kKnee), MixLimiter::kKnee);
    float last = MixLimiter::kKnee;
    for (const float level : {0.7f, 0.89f, 1.0f, 2.0f, 8.0f, 1000.0f}) {
        const float out = MixLimiter::Curve(level);
        EXPECT_GE(out, last) << level;
        EXPECT_LE(out, MixLimiter::kCeiling) << level;
        last = out;
    }
}

TEST(MixLimiter, OneClipKeepsItsLoudnessAndAPileStaysBelowFullScale) {
    const struct {
        int voices;
        float peak;
        int low, high;  // the output's peak, in samples
    } cases[] = {
        {1, 0.5f, 16300, 16500},   // under the knee: as loud as it was
        {1, 0.89f, 26500, 29200},  // a loud clip: within 1 dB
        {2, 0.89f, 29000, 31800},  {8, 0.89f, 31000, 31800},
        {40, 0.89f, 31000, 31800},  // past the headroom: the mixer saturated, the limiter holds
    };
    for (const auto& c : cases) {
        std::vector<std::int16_t> mix = Pile(c.voices, c.peak);
        MixLimiter limiter(kRate);
        limiter.Process(mix.data(), mix.size());
        const int peak = PeakOf(mix);
        EXPECT_GE(peak, c.low) << c.voices << " x " << c.peak;
        EXPECT_LE(peak, c.high) << c.voices << " x " << c.peak;
    }
}

// Plays `voices` copies of the loudest clip at once through SDL's disk driver, which writes
// what the device would play to a file; answers that file's samples.
std::vector<std::int16_t> RecordThroughTheDiskDriver(TestWorld& tw, int voices, bool* opened) {
    const std::filesystem::path file = tw.dataDir() / "mix.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioClip::Reset();
    AudioClip::Declare("Audio/Sound/Loud", 0.25f, [](double s) {
        return Oscillator(WaveShape::Square).Render(330, s).Balance(1, 0.89f);
    });
    {
        SdlMixerAudioBackend mixer;
        *opened = mixer.Open();
        if (*opened) mixer.WaitForSounds();
        const auto played = [&] {
            std::error_code error;
            const auto bytes = std::filesystem::file_size(file, error);
            return error ? 0 : bytes / 2;
        };
        const auto from = played();
        for (int i = 0; *opened && i < voices; ++i) {
            Voice voice;
            voice.id = static_cast<std::uint64_t>(i + 1);
            voice.clip = AudioClip::Load("Audio/Sound/Loud");
            mixer.Start(voice, 0);
        }
        // The driver plays in real time: wait until the clip and a few buffers have gone out.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (*opened && played() < from + kRate / 2 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    AudioClip::Reset();
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_AUDIODRIVER");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);)
        samples.push_back(s);
    return samples;
}

TEST(SdlMixerAudio, TheLoudestClipsPlayedTogetherStayBelowFullScale) {
    for (const auto& [voices, low] : {std::pair{1, 26500}, std::pair{16, 31000}}) {
        TestWorld tw;
        bool opened = false;
        const std::vector<std::int16_t> samples = RecordThroughTheDiskDriver(tw, voices, &opened);
        if (!opened) GTEST_SKIP() << "SDL_mixer would not open the disk driver";
        ASSERT_GE(samples.size(), static_cast<std::size_t>(kRate / 2)) << voices;
        const int peak = PeakOf(samples);
        EXPECT_GE(peak, low) << voices << " voices";  // heard, and about as loud as it is
        EXPECT_LT(peak, 32767) << voices << " voices";
    }
}

}  // namespace
