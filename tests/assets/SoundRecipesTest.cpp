/*
 * Synthesises the clip of each recipe and measures the samples, so that a changed recipe is caught
 * by its length, loudness, ends or pitch range instead of by ear. AllSounds makes the waveforms
 * once and the tests share them. SpectralCentre reduces a waveform to one frequency that can be
 * held against a band. The last test goes through engine::AudioClip instead and compares its
 * output with the shared waveforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app/SoundName.h"
#include "assets/audio/SoundManifest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavEncoder.h"
#include "engine/core/Paths.h"

namespace {

using engine::Waveform;

// The magnitude-weighted mean frequency of the loudest 4096 samples: where a sound sits.
double SpectralCentre(const Waveform& w) {
    // The radix-2 transform below works only for a power of two, so any other window length must
    // be one as well.
    constexpr std::size_t kN = 4096;
    std::size_t start = 0;
    double loudest = -1;
    // Windows start every 1024 samples and must fit whole: 10000 samples are tried at 0, 1024 and
    // so on up to 5120. The max() lets a clip shorter than 4096 samples still get one window, at
    // 0.
    for (std::size_t at = 0; at + kN <= std::max(w.size(), kN); at += kN / 4) {
        double e = 0;
        for (std::size_t i = at; i < std::min(w.size(), at + kN); ++i)
            e += w[i] * w[i];
        if (e > loudest) loudest = e, start = at;
    }
    std::vector<std::complex<double>> x(kN);
    for (std::size_t i = 0; i < kN; ++i) {
        // The Hann curve fades the window to zero at both ends; a hard cut there would add high
        // frequencies the sound does not have. Samples past the end of a short clip count as zero.
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kN - 1));
        x[i] = start + i < w.size() ? w[start + i] * hann : 0.0;
    }
    // Iterative radix-2 FFT.
    for (std::size_t i = 1, j = 0; i < kN; ++i) {
        // Steps j through the bit-reversed order by adding one from the top bit down: i = 1, 2, 3
        // gives j = 2048, 1024, 3072. Swapping only when i < j keeps a pair from being swapped
        // back.
        std::size_t bit = kN >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= kN; len <<= 1) {
        const auto step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < kN; i += len) {
            std::complex<double> turn = 1;
            for (std::size_t k = 0; k < len / 2; ++k, turn *= step) {
                const auto a = x[i + k], b = x[i + k + len / 2] * turn;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    double weighted = 0, total = 0;
    // Bin 0 is the constant offset and no pitch. The bins above kN / 2 mirror the lower ones for
    // real samples and would pull the mean upwards.
    for (std::size_t k = 1; k < kN / 2; ++k) {
        const double hz = static_cast<double>(k) * Waveform::kRate / kN;
        weighted += hz * std::abs(x[k]);
        total += std::abs(x[k]);
    }
    // A silent clip gives 0, which is under the lower bound of each case below, so it fails there
    // without dividing by zero.
    return total > 0 ? weighted / total : 0;
}

// recipe points at the table entry and is no copy, so the recipe table must outlive this.
struct Made {
    const assets::SoundRecipe* recipe;
    Waveform wave;
};

const std::map<std::string, Made>& AllSounds() {
    static const auto sounds = [] {
        std::map<std::string, Made> out;
        // emplace keeps the first of two recipes with the same path; the first test below reports
        // such a duplicate.
        for (const auto& r : assets::SoundRecipes())
            out.emplace(r.path, Made{&r, assets::MakeSound(r, r.seconds)});
        return out;
    }();
    return sounds;
}

const Made& Sound(const std::string& path) {
    // An unknown path makes at() throw, which fails the calling test instead of measuring an empty
    // clip.
    return AllSounds().at(path);
}

TEST(SoundRecipes, EverySoundNameAndTrackHasOneRecipe) {
    std::set<std::string> paths;
    for (const auto& r : assets::SoundRecipes())
        EXPECT_TRUE(paths.insert(r.path).second) << r.path << " is in the table twice";
    for (SoundName s : engine::EnumValues<SoundName>()) {
        if (s == SoundName::None) continue;
        EXPECT_TRUE(paths.count("Audio/Sound/" + engine::EnumName(s))) << engine::EnumName(s);
    }
    for (MusicName m : engine::EnumValues<MusicName>())
        EXPECT_TRUE(paths.count("Audio/Music/" + engine::EnumName(m))) << engine::EnumName(m);
    // The loops prove that no recipe is missing; the count proves that none is left over. A new
    // sound needs both its recipe and a higher number here.
    EXPECT_EQ(paths.size(), 44u + 2u);  // every member but None, and the two tracks
}

// Heard, never clipped, exactly its length, with clean ends; a loop joins its start.
TEST(SoundRecipes, EveryClipIsAudibleUnclippedAndCleanAtItsEnds) {
    for (const auto& [path, made] : AllSounds()) {
        SCOPED_TRACE(path);
        const Waveform& w = made.wave;
        EXPECT_EQ(w.size(), Waveform::SamplesFor(made.recipe->seconds));
        EXPECT_LE(w.Peak(), 0.9f);
        // With a recipe loudness of 0.2, the loudest stretch must lie between 0.12 and 0.21.
        EXPECT_GT(w.LoudestRms(), made.recipe->loudness * 0.6f) << "too quiet";
        EXPECT_LT(w.LoudestRms(), made.recipe->loudness * 1.05f) << "too loud";
        EXPECT_GT(w.Rms(), 0.01f);
        const float first = w[0], last = w[w.size() - 1];
        EXPECT_LT(std::abs(first), 0.03f);
        EXPECT_LT(std::abs(last), 0.03f);
        if (made.recipe->loop) {
            // The seam is a step no bigger than the clip's ordinary steps.
            std::vector<float> steps;
            for (std::size_t i = 1; i < w.size(); ++i)
                steps.push_back(std::abs(w[i] - w[i - 1]));
            // Takes the 99th percentile, so a few sharp clicks cannot excuse a rough seam: of 1000
            // steps it is the one at index 990. The 0.002 floor keeps a very smooth clip from
            // failing over a tiny step.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            EXPECT_LE(std::abs(first - last), std::max(steps[steps.size() * 99 / 100], 0.002f));
            // The ends must have opposite signs or one must be zero: 0.01 and -0.01 pass, 0.01 and
            // 0.02 do not.
            EXPECT_LE(first * last, 0.0f) << "not at a zero crossing";
        }
    }
}

// The bands overlap, so this separates broad kinds and not single sounds: a centre of 600 Hz would
// pass for both Sound/Bomb and Sound/MeoGau.
TEST(SoundRecipes, EachKindOfSoundSitsWhereItShould) {
    struct Case {
        std::string name;
        double low, high;  // Hz, the spectral centre
    };
    const Case cases[] = {
        {"Sound/Chaivo1", 3000, 9000},    {"Sound/Chaivo4", 3000, 9000},
        {"Sound/IceBottle", 2000, 8000},  {"Sound/IceTap", 2500, 9000},
        {"Sound/Bomb", 40, 700},          {"Sound/meogau_lan", 40, 700},
        {"Sound/CatRandom1", 500, 2500},  {"Sound/CatRandom3", 500, 2500},
        {"Sound/MeoGau", 250, 1800},      {"Sound/Dog1", 300, 1500},
        {"Sound/PressButton", 500, 3000}, {"Sound/Slow_Burning_Fuse", 2500, 9000},
        {"Music/Menu", 150, 2500},        {"Music/PlayingScreen", 150, 2500},
    };
    for (const Case& c : cases) {
        const double centre = SpectralCentre(Sound("Audio/" + c.name).wave);
        EXPECT_GT(centre, c.low) << c.name;
        EXPECT_LT(centre, c.high) << c.name;
    }
}

TEST(SoundRecipes, DeclaredClipsPlayTheirRecipeAndMakeTheSameSoundEachTime) {
    engine::AudioClip::Reset();
    assets::RegisterSoundManifest();
    const auto bomb = engine::AudioClip::Load("Audio/Sound/Bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->synthesised());
    EXPECT_FALSE(bomb->silent());
    EXPECT_FLOAT_EQ(bomb->length(), 1.2f);
    const Waveform made = bomb->Synthesise();
    // The shared waveform came from a separate call to MakeSound, so equality here means the
    // recipe gives the same samples on each run; noise from an unseeded generator would fail.
    EXPECT_EQ(made, Sound("Audio/Sound/Bomb").wave);
    EXPECT_EQ(engine::WavEncoder::Encode(made), engine::WavEncoder::Encode(bomb->Synthesise()));
    const auto menu = engine::AudioClip::Load("Audio/Music/Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->length(), 16.0f);
    engine::AudioClip::Reset();
}

}  // namespace
