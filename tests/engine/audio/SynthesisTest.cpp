/*
 * Checks sound synthesis by measuring waveforms, without playing them. Oscillators and noise
 * produce samples, envelopes and filters shape them, and the waveform's own methods mix, loop and
 * level them before they are encoded as WAV or handed out by a declared clip. The checks compare
 * peak, RMS and pitch within tolerances. Sample counts follow from 44100 samples per second, so
 * 4410 is 0.1 s and 22050 is 0.5 s. The last test alone touches shared state, the table of
 * declared clips, and resets it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Filter.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/WavEncoder.h"
#include "engine/audio/Waveform.h"

using namespace engine;

namespace {

// Rising zero crossings per second: the pitch of a plain tone.
double CrossingsPerSecond(const Waveform& w) {
    // Counts steps from zero or below to above zero, so a sample of exactly zero is not counted
    // twice. Over 0.5 s one crossing is worth 2 Hz, which is why the test below allows 3.
    int n = 0;
    for (std::size_t i = 1; i < w.size(); ++i)
        n += w[i - 1] <= 0 && w[i] > 0;
    return n / w.seconds();
}

TEST(Synthesis, TonesHaveTheirLengthPitchAndLevel) {
    struct Case {
        const char* name;
        WaveShape shape;
        float hz;
        float peakLow, peakHigh;  // the band-limited edges may overshoot a little
        float rms;
    };
    // The RMS values are those of ideal shapes with a peak of 1: 0.707 is one over the root of two
    // for a sine, 0.577 one over the root of three for triangle and saw, and a square sits at 1
    // throughout.
    const Case cases[] = {
        {"sine", WaveShape::Sine, 440, 0.99f, 1.0f, 0.707f},
        {"triangle", WaveShape::Triangle, 220, 0.99f, 1.0f, 0.577f},
        {"saw", WaveShape::Saw, 330, 0.9f, 1.1f, 0.577f},
        {"square", WaveShape::Square, 1000, 0.95f, 1.15f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Waveform w = Oscillator(c.shape).Render(c.hz, 0.5);
        EXPECT_EQ(w.size(), 22050u);
        EXPECT_NEAR(CrossingsPerSecond(w), c.hz, 3.0);
        EXPECT_GE(w.Peak(), c.peakLow);
        EXPECT_LE(w.Peak(), c.peakHigh);
        EXPECT_NEAR(w.Rms(), c.rms, 0.03f);
    }
    // A glide and a vibrato reach the pitches asked for.
    const Waveform up =
        Oscillator().Render(Envelope(200).To(800, 1.0, Envelope::Curve::Exponential), 1.0);
    // The pitch at time t is 200 times 4 to the power t: about 214 Hz in the middle of the first
    // tenth of a second and about 746 Hz in the middle of the last. Over 0.1 s one crossing counts
    // for 10 Hz, hence the wide tolerances.
    Waveform head = up, tail = up;
    head.Resize(0.1);
    // Moves the last 0.1 s to the front before the cut, since Resize keeps the beginning.
    std::copy(up.samples().end() - 4410, up.samples().end(), tail.samples().begin());
    tail.Resize(0.1);
    EXPECT_NEAR(CrossingsPerSecond(head), 215, 25);
    EXPECT_NEAR(CrossingsPerSecond(tail), 775, 40);
    // The pitch swings both ways around 500, and over a whole second the swings cancel out.
    EXPECT_NEAR(CrossingsPerSecond(Oscillator().Vibrato(5, 0.05f).Render(500, 1.0)), 500, 5);
}

TEST(Synthesis, EnvelopesFollowTheirSegments) {
    // The rise ends at 0.1 s, the fall to 0.5 at 0.2 s, and the release takes the last 0.2 s of
    // the total, from 0.8 to 1.0. At 0.9 it is half done, which gives 0.25.
    const Envelope adsr = Envelope::Adsr(0.1, 0.1, 0.5f, 0.2, 1.0);
    EXPECT_DOUBLE_EQ(adsr.seconds(), 1.0);
    // Rendered past the envelope's end, so that the sample at 1.1 s exists and can be seen to be
    // silent.
    const Waveform curve = adsr.Render(1.2);
    for (const auto& [t, v] : {std::pair{0.0, 0.0f},
                               {0.05, 0.5f},
                               {0.1, 1.0f},
                               {0.15, 0.75f},
                               {0.5, 0.5f},
                               {0.9, 0.25f},
                               {1.1, 0.0f}}) {
        EXPECT_NEAR(curve[Waveform::SamplesFor(t)], v, 1e-3f) << t;
        EXPECT_NEAR(adsr.At(t), v, 1e-3f) << t;
    }
    // A natural decay halves in equal times and ends silent.
    const Envelope decay = Envelope::Percussive(0.0, 1.0);
    // Compares the drop over 0.1 s early and late in the decay: equal ratios mean the fall is
    // exponential.
    EXPECT_NEAR(decay.At(0.1) / decay.At(0.0001), decay.At(0.6) / decay.At(0.5), 1e-3f);
    EXPECT_EQ(decay.Render(1.1)[Waveform::SamplesFor(1.05)], 0.0f);
    Waveform tone = Oscillator().Render(300, 0.5);
    // The bare tone has an RMS near 0.707; a decay that is over after 0.2 of its 0.5 s must pull
    // that far down.
    EXPECT_LT(Envelope::Percussive(0.001, 0.2).Apply(tone).Rms(), 0.3f);
}

TEST(Synthesis, FiltersKeepTheirBandAndNoiseRepeatsItsSeed) {
    // Measures the gain at one frequency as the RMS of the filtered sine over that of a full sine,
    // 0.707. The first 0.1 s is left out because the filter is still settling there, and the
    // remaining 0.4 s fits the new waveform exactly.
    const auto gainAt = [](Filter f, float hz) {
        Waveform w = Oscillator().Render(hz, 0.5);
        f.Apply(w);
        Waveform settled;  // past the filter's start
        settled.Resize(0.4);
        std::copy(w.samples().begin() + 4410, w.samples().end(), settled.samples().begin());
        return settled.Rms() / 0.707f;
    };
    using K = Filter::Kind;
    EXPECT_NEAR(gainAt(Filter(K::LowPass, 1000), 100), 1.0f, 0.05f);
    EXPECT_LT(gainAt(Filter(K::LowPass, 1000), 8000), 0.05f);
    EXPECT_NEAR(gainAt(Filter(K::HighPass, 1000), 8000), 1.0f, 0.05f);
    EXPECT_LT(gainAt(Filter(K::HighPass, 1000), 100), 0.05f);
    EXPECT_NEAR(gainAt(Filter(K::BandPass, 2000, 4), 2000), 1.0f, 0.05f);
    EXPECT_LT(gainAt(Filter(K::BandPass, 2000, 4), 200), 0.1f);
    // A sweep moves the band: a high tone passes only once the cut-off has risen past it.
    Waveform tone = Oscillator().Render(4000, 1.0);
    // The cut-off grows as 200 times 75 to the power t: below 500 Hz during the first 0.2 s, past
    // 4000 Hz at about 0.7 s, and above 6000 Hz during the last 0.2 s. The two ends measured below
    // lie clearly on either side of the tone.
    Filter(K::LowPass, 1).Apply(tone, Envelope(200).To(15000, 1.0, Envelope::Curve::Exponential));
    Waveform early = tone, late;
    early.Resize(0.2);
    late.Resize(0.2);
    std::copy(tone.samples().end() - 8820, tone.samples().end(), late.samples().begin());
    EXPECT_LT(early.Rms(), 0.05f);
    EXPECT_GT(late.Rms(), 0.6f);

    EXPECT_EQ(Noise(5).White(0.2), Noise(5).White(0.2));
    EXPECT_NE(Noise(5).White(0.2), Noise(6).White(0.2));
    const Waveform white = Noise(5).White(1.0);
    EXPECT_LE(white.Peak(), 1.0f);
    // Values spread evenly between -1 and 1 have an RMS of one over the root of three, 0.577.
    EXPECT_NEAR(white.Rms(), 0.577f, 0.01f);
    const Waveform clicks = Noise(7).Clicks(2.0, 100);
    int count = 0;
    for (const float s : clicks.samples())
        count += s != 0;
    // Two seconds at 100 clicks a second make 200 on average. The count also shows that a click is
    // a single sample, as longer ones would give several non-zero samples each.
    EXPECT_NEAR(count, 200, 40);
}

TEST(Synthesis, LoopsJoinWithoutASeamAndStartAtAZeroCrossing) {
    // The step from the last sample back to the first may be no larger than the largest step
    // inside the loop, so the join does not stand out as a click.
    const auto seamless = [](const Waveform& w) {
        float biggest = 0;
        for (std::size_t i = 1; i < w.size(); ++i)
            biggest = std::max(biggest, std::abs(w[i] - w[i - 1]));
        return std::abs(w[0] - w[w.size() - 1]) <= biggest;
    };
    struct Case {
        const char* name;
        std::function<Waveform()> make;
    };
    const Case cases[] = {
        {"folded hits",
         [] {
             // The buffer has to hold the overhang as well, because Mix drops what does not fit:
             // 0.8 + 0.5 = 1.3 s.
             Waveform w(1.3);
             w.Mix(Oscillator().Render(700, 0.5), 1.0f, 0.8);  // runs 0.3 s past the end
             return w.FoldIntoLoop(1.0).StartAtZeroCrossing();
         }},
        {"crossfaded noise",
         [] {
             // The 0.25 s beyond the loop's length is the material that the crossfade blends in.
             Waveform w = Noise(3).White(1.25);
             Filter(Filter::Kind::LowPass, 2000).Apply(w);
             return w.CrossfadeIntoLoop(1.0).StartAtZeroCrossing();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Waveform w = c.make();
        EXPECT_EQ(w.size(), 44100u);
        EXPECT_TRUE(seamless(w));
        // Together with the next check this puts the rising zero crossing exactly at the join: the
        // last sample is at or below zero, the first above it.
        EXPECT_GT(w[0], 0.0f);
        EXPECT_LE(w[w.size() - 1], 0.0f);
        EXPECT_LT(w[0] - w[w.size() - 1], 0.1f);
        EXPECT_EQ(w, c.make());  // the same every time
    }
    // What ran past the end of the folded loop sounds at its start.
    Waveform w(1.3);
    // Built without StartAtZeroCrossing, which could move the start and with it the part measured
    // here.
    w.Mix(Oscillator().Render(700, 0.5), 1.0f, 0.8);
    w.FoldIntoLoop(1.0);
    EXPECT_GT(w.Peak(), 0.99f);
    Waveform head = w;
    // The overhang fills the first 0.3 s, so these 0.25 s lie wholly inside the tone, whose RMS is
    // about 0.707. Had the overhang been dropped, they would be silent.
    head.Resize(0.25);
    EXPECT_GT(head.Rms(), 0.6f);
}

TEST(Synthesis, MixingLevelsAndEdges) {
    Waveform w(0.5);
    w.Mix(Oscillator().Render(440, 1.0), 0.5f, 0.25);  // half of it runs past the end
    // Mixing in something longer does not make the waveform grow. Sample 100 lies far before the
    // start at 0.25 s and stays untouched.
    EXPECT_EQ(w.size(), 22050u);
    EXPECT_EQ(w[100], 0.0f);
    EXPECT_NEAR(w.Peak(), 0.5f, 1e-3f);
    // Balance: the loudest window to the level asked, unless the peak would pass its cap.
    Waveform loud = w;
    loud.Balance(0.2f, 0.9f);
    EXPECT_NEAR(loud.LoudestRms(), 0.2f, 1e-3f);
    Waveform spike(0.5);
    // A lone sample has a tiny RMS, so reaching 0.3 would take an enormous gain. The cap wins and
    // the gain stops at 9, from 0.1 to 0.9.
    spike[1000] = 0.1f;
    spike.Balance(0.3f, 0.9f);
    EXPECT_NEAR(spike.Peak(), 0.9f, 1e-5f);
    Waveform silent(0.5);
    // Silence has no level to scale from; it must come back as plain zeros, not as the result of a
    // division by zero.
    EXPECT_EQ(silent.Balance(0.3f, 0.9f), Waveform(0.5));
    // The phase makes the tone start away from zero, so a first sample of exactly zero can come
    // from the fade alone.
    Waveform tone = Oscillator().Phase(0.25f).Render(440, 0.2);
    tone.FadeEdges(0.002, 0.01);
    EXPECT_EQ(tone[0], 0.0f);
    EXPECT_EQ(tone[tone.size() - 1], 0.0f);
    EXPECT_NEAR(tone.Peak(), 1.0f, 1e-3f);
}

TEST(Synthesis, WavFilesHoldTheSamplesAsSixteenBitPcm) {
    Waveform w(0.01);
    w[0] = 1.5f;  // clamped
    w[1] = -1.0f;
    w[2] = 0.5f;
    const auto wav = WavEncoder::Encode(w);
    // 0.01 s is 441 samples of two bytes after a 44-byte header, 926 bytes in all.
    ASSERT_EQ(wav.size(), 44u + 2 * 441);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    const auto sample = [&](std::size_t i) {
        std::int16_t s;
        std::memcpy(&s, &wav[44 + 2 * i], 2);
        return s;
    };
    EXPECT_EQ(sample(0), 32767);
    // The scale is 32767 in both directions, so -1 does not reach -32768. Half of it, 16383.5, is
    // rounded up to 16384 in the next check.
    EXPECT_EQ(sample(1), -32767);
    EXPECT_EQ(sample(2), 16384);
    EXPECT_EQ(sample(3), 0);
}

TEST(Synthesis, ADeclaredClipIsMadeAtExactlyItsLength) {
    AudioClip::Reset();
    AudioClip::Declare("Audio/Sound/Beep", 0.25f,
                       [](double s) { return Oscillator().Render(880, s); });
    // This recipe ignores the length it is asked for and returns 0.1 s, so the clip must pad the
    // result to its declared 0.5 s.
    AudioClip::Declare("Audio/Sound/Short", 0.5f, [](double) { return Waveform(0.1); });
    const auto beep = AudioClip::Load("Audio/Sound/Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_TRUE(beep->synthesised());
    EXPECT_EQ(beep->Synthesise().size(), Waveform::SamplesFor(0.25));
    EXPECT_GT(beep->Synthesise().Rms(), 0.5f);
    EXPECT_EQ(AudioClip::Load("Audio/Sound/Short")->Synthesise().size(), Waveform::SamplesFor(0.5));
    AudioClip::Reset();
}

}  // namespace
