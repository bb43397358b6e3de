/*
 * Synthesises voices from nothing but a length in seconds. The cat functions describe a Voice and
 * pass it to Meow, which bends a saw wave's pitch and filters it through two moving resonances;
 * the dog places two Woofs in one buffer. The cats cap how long the voice itself sounds while the
 * buffer keeps the requested length, so a long request ends in padding and not in a slower meow.
 * Noise seeds are fixed, so the noise is the same on every call.
 */
#include "assets/audio/CreatureSounds.h"

#include <algorithm>

#include "assets/audio/SoundKit.h"

namespace assets::sound {
namespace {

// One cat's voice: its pitch, how far the pitch climbs and falls, and its character.
struct Voice {
    float pitch = 600;
    float rise = 1.3f;  // pitch at the top of the meow, as a share of `pitch`
    // Pitch at the end as a share of `pitch`, not of the top; a value above `rise` makes the voice
    // keep climbing.
    float fall = 0.75f;
    float peakAt = 0.35f;  // where the top is, as a share of the meow
    float bright = 1.0f;   // 0..1: how much of the upper formant is heard
    float vibratoHz = 5.5f, vibratoDepth = 0.015f;
    float growl = 0;  // 0..1: a rough flutter in the voice
};

// "m-ia-ow": a buzzing voice through two mouth resonances that open and close.
Waveform Meow(const Voice& v, double length) {
    // The voice starts at 85% of its pitch. CatMeow at 620 over 0.65 seconds goes from 527 Hz up
    // to 806 at about 0.23 seconds, then down to 465.
    const auto pitch = Envelope(v.pitch * 0.85f)
                           .To(v.pitch * v.rise, length * v.peakAt, Curve::Exponential)
                           .To(v.pitch * v.fall, length * (1 - v.peakAt), Curve::Exponential);
    Waveform source =
        Oscillator(WaveShape::Saw).Vibrato(v.vibratoHz, v.vibratoDepth).Render(pitch, length);
    // Both resonances are widest when the pitch peaks, which ties the mouth's opening to the top
    // of the meow.
    const double open = length * v.peakAt;
    // Filters work in place, so each resonance needs its own copy of the source. With a base
    // frequency of 1, the envelope's values serve as the centre in hertz.
    Waveform low = source;
    Filter(FilterKind::BandPass, 1, 3.0f)
        .Apply(low, Envelope(500).To(1100, open).To(650, length - open));
    Waveform high = source;
    Filter(FilterKind::BandPass, 1, 4.0f)
        .Apply(high, Envelope(1600).To(2600, open).To(1300, length - open));
    Waveform voice = low.Mix(high, 0.5f * v.bright);
    if (v.growl > 0) {
        Waveform flutter = Oscillator(WaveShape::Sine).Render(27, length);
        // Turns the sine's -1..1 into a gain between 1 and 1 - growl. A growl of 0.6 makes the
        // voice dip to 0.4 about 27 times a second.
        for (float& s : flutter.samples())
            s = 1 - v.growl * (0.5f + 0.5f * s);
        voice.Multiply(flutter);
    }
    return Envelope::Adsr(0.05, 0.1, 0.85f, length * 0.35, length).Apply(voice);
}

Waveform Fit(Waveform w, double seconds) {
    return w.Resize(seconds);
}

Waveform Woof(float pitch, double length) {
    // A bark drops all the way: at 330 over 0.16 seconds it starts near 446 Hz, reaches 330 after
    // 0.04 and ends at 231.
    const auto glide = Envelope(pitch * 1.35f)
                           .To(pitch, length * 0.25, Curve::Exponential)
                           .To(pitch * 0.7f, length * 0.75, Curve::Exponential);
    Waveform source = Oscillator(WaveShape::Saw).Render(glide, length);
    source.Mix(Noise(7).White(length), 0.35f);
    Filter(FilterKind::LowPass, 2500).Apply(source);
    // Copied after the low-pass, so chest and mouth both come from the same softened mix of buzz
    // and breath.
    Waveform chest = source;
    Filter(FilterKind::BandPass, 520, 2.0f).Apply(chest);
    Waveform mouth = source;
    Filter(FilterKind::BandPass, 1250, 3.0f).Apply(mouth);
    chest.Mix(mouth, 0.6f);
    return Envelope(0).To(1, 0.008).To(0.6f, length * 0.3).To(0, length * 0.7).Apply(chest);
}

}  // namespace

Waveform CatMeow(double seconds) {
    // For one second the meow lasts 0.65 and Fit fills out the rest; for 0.5 seconds the meow is
    // shortened to match.
    return Fit(Meow({.pitch = 620}, std::min(seconds, 0.65)), seconds);
}

Waveform KittenMew(double seconds) {
    return Fit(Meow({.pitch = 820, .rise = 1.2f, .fall = 0.85f, .peakAt = 0.3f, .bright = 0.8f},
                    std::min(seconds, 0.4)),
               seconds);
}

Waveform LongMeow(double seconds) {
    return Fit(
        Meow({.pitch = 480, .rise = 1.4f, .fall = 0.7f, .peakAt = 0.45f, .vibratoDepth = 0.025f},
             std::min(seconds, 0.78)),
        seconds);
}

Waveform ChirpMeow(double seconds) {
    // Here the top lies below the base pitch and the end above it, so 595 Hz creeps to 630 and
    // then climbs to 1015, which makes it sound like a question.
    return Fit(
        Meow({.pitch = 700, .rise = 0.9f, .fall = 1.45f, .peakAt = 0.3f}, std::min(seconds, 0.45)),
        seconds);
}

Waveform BalloonMeow(double seconds) {
    // A squeak like a rubber balloon rubbed, then the meow.
    Waveform w(seconds);
    w.Mix(Tone(WaveShape::Square, Envelope(900).To(1500, 0.12, Curve::Exponential), 0.12,
               Envelope::Adsr(0.01, 0.02, 0.6f, 0.04, 0.12), 30, 0.04f),
          0.25f);
    // Starts at 0.1 seconds, overlapping the last 0.02 of the squeak so the two run together. The
    // length is cut by the same 0.1 to end inside the buffer, so `seconds` must be above 0.1.
    w.Mix(Meow({.pitch = 1000,
                .rise = 1.25f,
                .fall = 0.8f,
                .bright = 1.0f,
                .vibratoHz = 9,
                .vibratoDepth = 0.04f},
               std::min(seconds - 0.1, 0.5)),
          1.0f, 0.1);
    return w;
}

Waveform KiteMeow(double seconds) {
    // The wind's band rises to 1400 Hz at the midpoint and sinks again, while its loudness peaks a
    // little earlier, at 40% of the length.
    Waveform w = Sweep(21, seconds, Filter(FilterKind::BandPass, 1, 1.5f),
                       Envelope(400).To(1400, seconds * 0.5).To(500, seconds * 0.5),
                       Envelope(0).To(0.6f, seconds * 0.4).To(0, seconds * 0.6));
    return w.Mix(Meow({.pitch = 660, .rise = 1.35f}, std::min(seconds, 0.6)), 1.0f, 0.05);
}

Waveform BearMeow(double seconds) {
    Waveform w = Meow({.pitch = 300,
                       .rise = 1.25f,
                       .fall = 0.7f,
                       .peakAt = 0.4f,
                       .bright = 0.3f,
                       .vibratoDepth = 0.02f,
                       .growl = 0.6f},
                      std::min(seconds, 0.75));
    // Takes more off the upper resonance, which `bright` has already brought down to a mix gain of
    // 0.15.
    Filter(FilterKind::LowPass, 1600).Apply(w);
    return Fit(std::move(w), seconds);
}

Waveform SpringMeow(double seconds) {
    return Fit(
        Meow({.pitch = 640, .rise = 1.3f, .fall = 0.8f, .vibratoHz = 9, .vibratoDepth = 0.07f},
             std::min(seconds, 0.65)),
        seconds);
}

Waveform RocketMeow(double seconds) {
    // The end is higher than the top, so the pitch never falls: 442 Hz, 832 halfway, then 1040.
    Waveform w =
        Meow({.pitch = 520, .rise = 1.6f, .fall = 2.0f, .peakAt = 0.5f}, std::min(seconds, 0.6));
    // Brought to full length before mixing, as the rush of air runs for all of `seconds`.
    w.Resize(seconds);
    return w.Mix(Sweep(33, seconds, Filter(FilterKind::BandPass, 1, 1.2f),
                       Envelope(600).To(4000, seconds, Curve::Exponential),
                       Envelope(0).To(0.5f, seconds * 0.6).To(0, seconds * 0.4)));
}

Waveform SweaterMeow(double seconds) {
    Waveform w =
        Meow({.pitch = 560, .rise = 1.2f, .fall = 0.8f, .bright = 0.3f}, std::min(seconds, 0.6));
    Filter(FilterKind::LowPass, 1400).Apply(w);
    return Fit(std::move(w), seconds);
}

Waveform Bark(double seconds) {
    Waveform w(seconds);
    // The first woof ends at 0.16 and the second runs from 0.27 to 0.46, so both need a length of
    // at least 0.46 seconds.
    w.Mix(Woof(330, 0.16));
    w.Mix(Woof(300, 0.19), 0.9f, 0.27);
    return w;
}

}  // namespace assets::sound
