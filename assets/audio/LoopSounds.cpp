/*
 * Synthesises looping effects by two routes. Hits such as ticks go through HitLoop, which folds
 * what rings past the end onto the start; filtered noise goes through NoiseLoop, which crossfades
 * its surplus into the start. Steady tones and swells rely on LoopHz, whose whole cycles make end
 * meet start. Seeds are fixed, so a given length sounds the same on each call.
 */
#include "assets/audio/LoopSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/audio/SoundKit.h"

namespace assets::sound {
namespace {

// The nearest frequency that fits a whole number of cycles into the loop.
float LoopHz(float hz, double seconds) {
    // At least one cycle, so a very slow wave still moves: 0.1 Hz over 2 s rounds to 0 cycles,
    // becomes 1 and gives 0.5 Hz. `seconds` must be above zero.
    return static_cast<float>(std::max(1.0, std::round(hz * seconds)) / seconds);
}

// Hits placed inside the loop; their tails wrap round onto its start.
Waveform HitLoop(double seconds, const std::function<void(Waveform&)>& place) {
    // A hit near the end has half a second to ring out; the longest here is the 0.3 s bell.
    Waveform w(seconds + 0.5);
    place(w);
    return w.FoldIntoLoop(seconds);
}

// Noise has no period: made a little longer, its overhang is crossfaded into the start.
Waveform NoiseLoop(double seconds, const std::function<Waveform(double)>& make) {
    // A 2 s loop gets a 0.25 s overhang; below 1 s it shrinks to a quarter of the loop.
    const double fade = std::min(0.25, seconds / 4);
    return make(seconds + fade).CrossfadeIntoLoop(seconds);
}

// A slow swell, whole cycles per loop.
Waveform Swell(double seconds, double length, float hz, float depth) {
    // Tuned to the loop's `seconds` but rendered for the longer `length`, so the overhang repeats
    // the swell's opening and the crossfade joins equal levels.
    Waveform w = Oscillator(WaveShape::Sine).Render(LoopHz(hz, seconds), length);
    for (float& s : w.samples())
        s = 1 - depth * (0.5f + 0.5f * s);
    return w;
}

}  // namespace

Waveform RedClockTicks(double seconds) {
    return HitLoop(seconds, [&](Waveform& w) {
        // The 1e-6 keeps rounding from adding a tick right at the end, which would fold onto the
        // first. Two seconds give ticks at 0, 0.5, 1 and 1.5; whole seconds keep high and low
        // alternating across the seam.
        for (int i = 0; i * 0.5 < seconds - 1e-6; ++i)
            w.Mix(Knock(100 + i, i % 2 ? 1700.0f : 2500.0f, 0.05, 7), 1.0f, i * 0.5);
    });
}

Waveform BlackClockTicks(double seconds) {
    Waveform w = HitLoop(seconds, [&](Waveform& w) {
        for (int i = 0; i * 0.5 < seconds - 1e-6; ++i) {
            w.Mix(Knock(110 + i, i % 2 ? 520.0f : 760.0f, 0.09, 4), 1.0f, i * 0.5);
            w.Mix(Kick(0.12), 0.4f, i * 0.5);
        }
    });
    return w.Mix(Tone(WaveShape::Sine, LoopHz(55, seconds), seconds, Envelope(1)), 0.12f)
        .Mix(Tone(WaveShape::Sine, LoopHz(82.5f, seconds), seconds, Envelope(1)), 0.06f);
}

Waveform FrozenClockTicks(double seconds) {
    Waveform w = HitLoop(seconds, [&](Waveform& w) {
        for (int i = 0; i * 1.0 < seconds - 1e-6; ++i)
            w.Mix(Bell(3000, 0.3, 0.5f), 0.6f, i * 1.0);
    });
    const float shimmer[] = {2637, 3520, 4186};
    // The three tones pulse at one rate with phases 0, 1/3 and 2/3, so they do not peak together.
    for (int i = 0; i < 3; ++i) {
        Waveform tone = Tone(WaveShape::Sine, LoopHz(shimmer[i], seconds), seconds, Envelope(1));
        Waveform wobble =
            Oscillator(WaveShape::Sine).Phase(i / 3.0f).Render(LoopHz(3, seconds), seconds);
        for (float& s : wobble.samples())
            s = 0.5f + 0.5f * s;
        w.Mix(tone.Multiply(wobble), 0.08f);
    }
    return w;
}

Waveform TenSecondsTicks(double seconds) {
    return HitLoop(seconds, [&](Waveform& w) {
        for (int i = 0; i * 0.5 < seconds - 1e-6; ++i)
            w.Mix(Knock(120 + i, 2000, 0.06, 5), 1.0f, i * 0.5);
    });
}

Waveform FiveSecondsTicks(double seconds) {
    return HitLoop(seconds, [&](Waveform& w) {
        for (int i = 0; i * 0.25 < seconds - 1e-6; ++i)
            w.Mix(Knock(130 + i, 2300, 0.05, 5), 0.8f, i * 0.25);
        for (int i = 0; i * 1.0 < seconds - 1e-6; ++i)
            w.Mix(
                Tone(WaveShape::Square, 1760, 0.09, Envelope::Adsr(0.003, 0.02, 0.7f, 0.02, 0.09)),
                0.25f, i * 1.0);
    });
}

Waveform BoneRattle(double seconds) {
    // A jaunty clack-clack of dry bones, the same pattern every second.
    static constexpr double kBeat[] = {0.0, 0.17, 0.5, 0.67, 0.84};
    return HitLoop(seconds, [&](Waveform& w) {
        // Created anew with one seed per call: hits differ from each other, but not between calls.
        Noise dice(140);
        // A bar is one second. The test inside drops hits past the end of a loop that stops
        // mid-bar: 1.5 s keeps only 1.0 and 1.17 of the second bar.
        for (int bar = 0; bar < seconds - 1e-6; ++bar)
            for (const double at : kBeat)
                if (bar + at < seconds - 1e-6)
                    w.Mix(Knock(141 + bar, dice.Uniform(800, 1200), 0.04, 9),
                          dice.Uniform(0.6f, 1.0f), bar + at);
    });
}

Waveform FuseHiss(double seconds) {
    return NoiseLoop(seconds, [seconds](double length) {
        Waveform w = Burst(150, length, Filter(FilterKind::HighPass, 2500), Envelope(0.5f));
        Filter(FilterKind::LowPass, 9000).Apply(w);
        Waveform crackle = Noise(151).Clicks(length, 45);
        Filter(FilterKind::BandPass, 3000, 2.0f).Apply(crackle);
        // Band-passing leaves little of each click, hence the gain of 4.
        w.Mix(crackle, 4.0f);
        return w.Multiply(Swell(seconds, length, 3, 0.3f));
    });
}

Waveform SteamHiss(double seconds) {
    return NoiseLoop(seconds, [seconds](double length) {
        Waveform w = Burst(160, length, Filter(FilterKind::BandPass, 3500, 0.7f), Envelope(1));
        return w.Multiply(Swell(seconds, length, 1, 0.4f));
    });
}

Waveform RainOnRoof(double seconds) {
    return NoiseLoop(seconds, [](double length) {
        Waveform drops = Noise(170).Clicks(length, 350);
        Filter(FilterKind::BandPass, 2600, 1.5f).Apply(drops);
        Waveform bed = Burst(171, length, Filter(FilterKind::LowPass, 700), Envelope(1));
        return drops.Gain(3.0f).Mix(bed, 0.25f);
    });
}

}  // namespace assets::sound
