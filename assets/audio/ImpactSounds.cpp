/*
 * Builds impacts by layering: a burst or sweep of filtered noise gives the body, then tones,
 * clicks or shards are mixed over it at their own gains. Envelopes set how each layer starts and
 * dies, and many of their segments are fractions of `seconds` that add up to the whole length.
 * Randomness comes from seeded Noise, so a sound repeats exactly for the same seed and length.
 */
#include "assets/audio/ImpactSounds.h"

#include <cmath>

#include "assets/audio/SoundKit.h"

namespace assets::sound {
namespace {

// Shards ringing as they fall: `count` short high tones at random times and pitches.
Waveform Shards(std::uint64_t seed, double seconds, int count, float low, float high,
                double spread) {
    // All the draws come from one sequence, so adding or reordering one changes every sound made
    // with shards.
    Noise dice(seed);
    Waveform out(seconds);
    for (int i = 0; i < count; ++i) {
        // The power crowds the shards towards the start: a draw of 0.5 becomes about 0.35, so with
        // a spread of 0.3 the shard lands near 0.106 seconds instead of 0.15.
        const double at = spread * std::pow(dice.Uniform(0, 1), 1.5f);
        const float hz = dice.Uniform(low, high);
        const double ring = dice.Uniform(0.04f, 0.22f);
        out.Mix(Tone(WaveShape::Sine, hz, ring, Envelope::Percussive(0.0005, ring)),
                dice.Uniform(0.25f, 0.8f), at);
    }
    return out;
}

}  // namespace

Waveform GlassBreak(std::uint64_t seed, double seconds) {
    // The layers use seed, seed + 100 and seed + 200 so that their noise differs. Seeds exactly
    // 100 or 200 apart would share a noise sequence between different layers.
    Waveform w = Burst(seed, seconds, Filter(FilterKind::BandPass, 4500, 0.6f),
                       Envelope::Percussive(0.001, 0.12));
    w.Mix(Burst(seed + 100, seconds, Filter(FilterKind::BandPass, 5000, 1.0f),
                Envelope(0).To(0.5f, 0.01).To(0.001f, 0.35, Curve::Exponential)),
          0.6f);
    return w.Mix(Shards(seed + 200, seconds, 14, 2600, 7500, 0.3), 0.5f);
}

Waveform IceShatter(double seconds) {
    // A crunch lower than glass, then bright splinters.
    Waveform w = Burst(41, seconds, Filter(FilterKind::BandPass, 1800, 1.2f),
                       Envelope::Percussive(0.001, 0.2));
    w.Mix(Burst(42, seconds, Filter(FilterKind::HighPass, 4000), Envelope::Percussive(0.001, 0.08)),
          0.7f);
    return w.Mix(Shards(43, seconds, 10, 1800, 5200, 0.35), 0.55f);
}

Waveform IceTink(double seconds) {
    // The bell rings for at most 0.25 seconds; the resize then gives the buffer its full length
    // before the click is mixed in.
    Waveform w = Bell(2900, std::min(seconds, 0.25), 0.8f);
    w.Resize(seconds);
    return w.Mix(
        Burst(51, seconds, Filter(FilterKind::HighPass, 5000), Envelope::Percussive(0.0005, 0.015)),
        0.8f);
}

Waveform Boom(double seconds) {
    // The noise darkens from 900 to 90 Hz over the first half, while the sine below it drops from
    // 110 to 32 Hz over the same time, so both layers sink together.
    Waveform w = Sweep(61, seconds, Filter(FilterKind::LowPass, 1, 0.9f),
                       Envelope(900).To(90, seconds * 0.5, Curve::Exponential),
                       Envelope::Percussive(0.003, seconds * 0.95));
    w.Mix(Tone(WaveShape::Sine, Envelope(110).To(32, seconds * 0.5, Curve::Exponential), seconds,
               Envelope::Percussive(0.004, seconds * 0.8)),
          1.6f);
    // Debris crackling as the cloud settles.
    Waveform debris = Noise(62).Clicks(seconds, 60);
    Filter(FilterKind::BandPass, 900, 1.5f).Apply(debris);
    // The rise and the fade add up to `seconds`, which must therefore be more than 0.05.
    Envelope(0).To(1, 0.05).To(0, seconds - 0.05).Apply(debris);
    return w.Mix(debris, 0.8f);
}

Waveform SliceSwoosh(double seconds) {
    // The swoosh is held to 0.22 seconds however long the buffer is. It peaks at 0.154, and the
    // snap begins at 0.176, while the swoosh is dying away.
    const double swish = std::min(seconds, 0.22);
    Waveform w = Sweep(71, seconds, Filter(FilterKind::BandPass, 1, 2.0f),
                       Envelope(700).To(5000, swish, Curve::Exponential),
                       Envelope(0).To(1, swish * 0.7).To(0, swish * 0.3));
    return w.Mix(
        Burst(72, seconds, Filter(FilterKind::BandPass, 4000, 0.8f),
              Envelope(0).Hold(swish * 0.8).To(1, 0.002).To(0.001f, 0.05, Curve::Exponential)),
        0.8f);
}

Waveform RocketLaunch(double seconds) {
    // Loudness rises for 30% of the length, holds for 30% and fades over the last 40%, while the
    // band keeps climbing until 80%.
    Waveform w = Sweep(81, seconds, Filter(FilterKind::BandPass, 1, 1.0f),
                       Envelope(300).To(3000, seconds * 0.8, Curve::Exponential),
                       Envelope(0).To(1, seconds * 0.3).Hold(seconds * 0.3).To(0, seconds * 0.4));
    w.Mix(Burst(82, seconds, Filter(FilterKind::LowPass, 160),
                Envelope(0).To(1, 0.05).To(0, seconds - 0.05)),
          2.0f);
    Waveform sparks = Noise(83).Clicks(seconds, 90);
    Filter(FilterKind::BandPass, 3000, 1.0f).Apply(sparks);
    return w.Mix(sparks, 0.6f);
}

Waveform SpringBoing(double seconds) {
    // The pitch leaps from 160 to 420 Hz in 0.08 seconds and stays there; the hold is longer than
    // what remains, so it covers the tone to its end.
    return Tone(WaveShape::Triangle, Envelope(160).To(420, 0.08, Curve::Exponential).Hold(seconds),
                seconds, Envelope::Percussive(0.003, seconds * 0.9), 13, 0.12f);
}

Waveform Roll(double seconds, bool sparkle) {
    // The segments add up to `seconds`, and the hold needs a length of at least 0.3 to stay
    // non-negative.
    Waveform w = Burst(91, seconds, Filter(FilterKind::LowPass, 260, 1.2f),
                       Envelope(0).To(1, 0.06).Hold(seconds - 0.3).To(0, 0.24));
    // Bumps as it turns over, six a second.
    Waveform bumps = Oscillator(WaveShape::Sine).Render(6, seconds);
    // Squaring keeps the gain between 0.55 and 1, with two peaks per cycle of the sine, so the
    // rumble swells without dropping out.
    for (float& s : bumps.samples())
        s = 0.55f + 0.45f * s * s;
    // The gain comes before the low tone and the glints are mixed in, so it raises the rumble
    // alone.
    w.Multiply(bumps).Gain(3.0f);
    w.Mix(Tone(WaveShape::Sine, 70, seconds, Envelope(0).To(1, 0.06).To(0, seconds - 0.06)), 0.4f);
    if (sparkle) w.Mix(Shards(92, seconds, 8, 2000, 4200, seconds * 0.8), 0.25f);
    return w;
}

}  // namespace assets::sound
