#include "assets/audio/SoundKit.h"

#include <algorithm>
#include <cmath>

namespace assets::sound {

float Note(std::string_view name) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return 440.0f;
    int semitone = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (at < name.size() && name[at] == '#') semitone += 1, ++at;
    if (at < name.size() && name[at] == 'b') semitone -= 1, ++at;
    const int octave = at < name.size() ? name[at] - '0' : 4;
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

namespace {

// How long a sound shaped by `amp` is heard: up to where the envelope falls silent for good.
double Heard(double seconds, const Envelope& amp) {
    return amp.last() == 0.0f && amp.seconds() > 0 ? std::min(seconds, amp.seconds()) : seconds;
}

// Shapes `w` by `amp` and pads it with the silence after the envelope's end.
Waveform Shaped(Waveform w, const Envelope& amp, double seconds) {
    amp.Apply(w);
    return w.Resize(seconds);
}

}  // namespace

Waveform Tone(WaveShape shape, float hz, double seconds, const Envelope& amp) {
    return Shaped(Oscillator(shape).Render(hz, Heard(seconds, amp)), amp, seconds);
}

Waveform Tone(WaveShape shape, const Envelope& pitch, double seconds, const Envelope& amp,
              float vibratoHz, float vibratoDepth) {
    return Shaped(
        Oscillator(shape).Vibrato(vibratoHz, vibratoDepth).Render(pitch, Heard(seconds, amp)), amp,
        seconds);
}

Waveform Burst(std::uint64_t seed, double seconds, const Filter& filter, const Envelope& amp) {
    Waveform w = Noise(seed).White(Heard(seconds, amp));
    filter.Apply(w);
    return Shaped(std::move(w), amp, seconds);
}

Waveform Sweep(std::uint64_t seed, double seconds, const Filter& filter, const Envelope& sweep,
               const Envelope& amp) {
    Waveform w = Noise(seed).White(Heard(seconds, amp));
    filter.Apply(w, sweep);
    return Shaped(std::move(w), amp, seconds);
}

Waveform Bell(float hz, double seconds, float brightness) {
    // Partials of a struck bar: ratio, level, how long it rings (share of `seconds`).
    struct Partial {
        float ratio, level, ring;
    };
    static constexpr Partial kPartials[] = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.45f, 0.6f}, {2.76f, 0.35f, 0.4f}, {5.4f, 0.2f, 0.2f}};
    Waveform out(seconds);
    for (const Partial& p : kPartials) {
        const float level = p.ratio > 1 ? p.level * brightness : p.level;
        out.Mix(Tone(WaveShape::Sine, hz * p.ratio, seconds,
                     Envelope::Percussive(0.002, seconds * p.ring)),
                level);
    }
    return out;
}

Waveform Pluck(float hz, double seconds, float decay) {
    const Envelope amp = Envelope::Percussive(0.004, decay * 3);
    Waveform w = Oscillator(WaveShape::Square).PulseWidth(0.3f).Render(hz, Heard(seconds, amp));
    Filter(FilterKind::LowPass, 1, 0.8f)
        .Apply(w, Envelope(hz * 8).To(hz * 1.5f, decay * 2, Curve::Exponential));
    return Shaped(std::move(w), amp, seconds);
}

Waveform Pad(float hz, double seconds) {
    // Soft as an organ: a triangle with a little of the octave above, no filter to run.
    Waveform w = Oscillator(WaveShape::Triangle).Render(hz, seconds);
    w.Mix(Oscillator(WaveShape::Sine).Render(hz * 2, seconds), 0.25f);
    return Envelope::Adsr(0.08, 0.2, 0.7f, 0.15, seconds).Apply(w.Gain(0.6f));
}

Waveform Kick(double seconds) {
    return Tone(WaveShape::Sine, Envelope(140).To(45, 0.12, Curve::Exponential), seconds,
                Envelope::Percussive(0.002, seconds));
}

Waveform Snare(std::uint64_t seed, double seconds) {
    Waveform w = Burst(seed, seconds, Filter(FilterKind::BandPass, 3000, 0.8f),
                       Envelope::Percussive(0.001, seconds));
    w.Mix(Tone(WaveShape::Triangle, 190, seconds, Envelope::Percussive(0.001, seconds * 0.5)),
          0.5f);
    return w;
}

Waveform HiHat(std::uint64_t seed, double seconds) {
    return Burst(seed, seconds, Filter(FilterKind::HighPass, 7000),
                 Envelope::Percussive(0.001, seconds));
}

Waveform Knock(std::uint64_t seed, float hz, double seconds, float q) {
    Waveform w = Burst(seed, seconds, Filter(FilterKind::BandPass, hz, q),
                       Envelope::Percussive(0.0005, seconds));
    w.Gain(q * 0.5f);  // a narrow band keeps little of the noise
    w.Mix(Tone(WaveShape::Sine, hz, seconds, Envelope::Percussive(0.0005, seconds * 0.6)), 0.6f);
    return w;
}

}  // namespace assets::sound
