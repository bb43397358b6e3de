/*
 * Composes short tunes by placing notes at offsets in a buffer of the requested length. Note turns
 * a name into a frequency, an instrument such as Bell, Pluck or Pad renders it, and Mix adds it at
 * a gain and a start time. Later notes are usually given `seconds` minus their start, so that they
 * ring out with the buffer; this is why several jingles need a length greater than their last
 * offset.
 */
#include "assets/audio/JingleSounds.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "assets/audio/SoundKit.h"

namespace assets::sound {
namespace {

// Notes struck one after another, `gap` seconds apart, each ringing `ring` seconds.
void Arpeggio(Waveform& into, std::initializer_list<std::string_view> notes, double start,
              double gap, double ring, float gain) {
    double at = start;
    for (const std::string_view n : notes) {
        // The bell carries the note and a pluck at half its gain sharpens the attack. A ring
        // longer than the gap lets neighbouring notes overlap into a chord.
        into.Mix(Bell(Note(n), ring, 0.6f), gain, at);
        into.Mix(Pluck(Note(n), ring, 0.15f), gain * 0.5f, at);
        at += gap;
    }
}

}  // namespace

Waveform ButtonClick(double seconds) {
    Waveform w = Tone(WaveShape::Sine, Envelope(1500).To(650, 0.04, Curve::Exponential), seconds,
                      Envelope::Percussive(0.001, 0.07));
    return w.Mix(Knock(200, 3200, 0.02, 3), 0.5f);
}

Waveform CoinReward(double seconds) {
    Waveform w(seconds);
    // The first note stops at 0.08 seconds, exactly where the second starts, so the coin makes a
    // clean two-step jump with a bell on the upper note.
    w.Mix(Tone(WaveShape::Square, Note("B5"), 0.08, Envelope::Adsr(0.002, 0.02, 0.7f, 0.01, 0.08)),
          0.35f);
    w.Mix(Tone(WaveShape::Square, Note("E6"), seconds - 0.08,
               Envelope::Percussive(0.002, std::max(0.1, seconds - 0.1))),
          0.35f, 0.08);
    w.Mix(Bell(Note("E7"), 0.3, 0.4f), 0.3f, 0.08);
    // Filtered after mixing, so one pass softens the square waves' upper edge and the bell
    // together.
    Filter(FilterKind::LowPass, 9000).Apply(w);
    return w;
}

Waveform ComboRise(double seconds) {
    Waveform w(seconds);
    // The fourth note starts at 0.21, so a ring of seconds - 0.25 ends 0.04 before the buffer
    // does. The floor of 0.1 keeps the ring positive for very short lengths.
    Arpeggio(w, {"C6", "E6", "G6", "C7"}, 0, 0.07, std::max(0.1, seconds - 0.25), 1.0f);
    return w;
}

Waveform Notification(double seconds) {
    Waveform w(seconds);
    w.Mix(Bell(Note("A5"), seconds, 0.7f), 1.0f);
    // The answer starts at 0.15 and rings to the end, so `seconds` must be above that.
    w.Mix(Bell(Note("E6"), seconds - 0.15, 0.7f), 0.9f, 0.15);
    return w;
}

Waveform Stars(int count, double seconds) {
    static constexpr std::string_view kNotes[] = {"E5", "G5", "C6"};
    constexpr double kGap = 0.16;
    Waveform w(seconds);
    // The clamp keeps the index inside the three notes: a count of 0 still plays one star, and 5
    // plays three.
    for (int i = 0; i < std::clamp(count, 1, 3); ++i) {
        const double at = i * kGap;
        w.Mix(Bell(Note(kNotes[i]), seconds - at, 0.8f), 1.0f, at);
        // Doubling the frequency puts the pluck one octave above the bell.
        w.Mix(Pluck(Note(kNotes[i]) * 2, 0.3, 0.1f), 0.3f, at);
    }
    // The chord enters at 0.32 seconds, together with the third star, as a reward for the full
    // score.
    if (count >= 3)
        for (const std::string_view n : {"C5", "E5", "G5"})
            w.Mix(Pad(Note(n), seconds - 2 * kGap), 0.35f, 2 * kGap);
    return w;
}

Waveform EndOfGame(double seconds) {
    Waveform w(seconds);
    // The three falling plucks start at 0, 0.15 and 0.3, so the chord comes in on the next beat of
    // the same step.
    const double chord = 0.45;
    double at = 0;
    for (const std::string_view n : {"G5", "E5", "C5"}) {
        w.Mix(Pluck(Note(n), 0.4, 0.15f), 0.8f, at);
        at += 0.15;
    }
    for (const std::string_view n : {"C4", "E4", "G4", "C5"})
        w.Mix(Pad(Note(n), seconds - chord), 0.4f, chord);
    w.Mix(Bell(Note("C6"), seconds - chord, 0.6f), 0.7f, chord);
    return w;
}

Waveform CountDown(double seconds) {
    Waveform w(seconds);
    // Beeps start at the beginning of each third: a length of 3 seconds puts them at 0, 1 and 2.
    const double gap = seconds / 3;
    for (int i = 0; i < 3; ++i) {
        Waveform beep = Tone(WaveShape::Square, Note("A5"), 0.18,
                             Envelope::Adsr(0.003, 0.03, 0.6f, 0.08, 0.18));
        Filter(FilterKind::LowPass, 4000).Apply(beep);
        w.Mix(beep, 0.6f, i * gap);
        w.Mix(Bell(Note("A6"), 0.3, 0.3f), 0.3f, i * gap);
    }
    return w;
}

Waveform NeonZap(double seconds) {
    // The tube's mains buzz flickering on, and the zap as it lights.
    Waveform buzz =
        Tone(WaveShape::Saw, 120, seconds,
             Envelope(0).To(1, 0.02).To(0.6f, seconds * 0.5).To(0, seconds * 0.5 - 0.02));
    // One octave above the 120 Hz saw, held at a constant level; both then go through the same
    // band filter.
    buzz.Mix(Tone(WaveShape::Square, 240, seconds, Envelope(0.3f)), 0.3f);
    Filter(FilterKind::BandPass, 1500, 0.8f).Apply(buzz);
    Waveform flicker = Noise(210).Clicks(seconds, 40);
    Filter(FilterKind::LowPass, 30).Apply(flicker);
    // The smoothed clicks are scaled up and clamped to 0.4 either way, which gives a gain between
    // 0.2 and 1: the buzz flickers but does not go silent.
    for (float& s : flicker.samples())
        s = 0.6f + std::clamp(s * 40, -0.4f, 0.4f);
    buzz.Multiply(flicker);
    return buzz
        .Mix(Tone(WaveShape::Sine, Envelope(3200).To(300, 0.15, Curve::Exponential), seconds,
                  Envelope::Percussive(0.001, 0.18)),
             0.7f)
        .Mix(Burst(211, seconds, Filter(FilterKind::HighPass, 4000),
                   Envelope::Percussive(0.0005, 0.04)),
             0.5f);
}

Waveform StarSparkle(double seconds) {
    Waveform w(seconds);
    // The fifth note starts at 0.2, so with a ring of seconds - 0.3 the run is over 0.1 before the
    // end.
    Arpeggio(w, {"C6", "E6", "G6", "C7", "E7"}, 0, 0.05, std::max(0.1, seconds - 0.3), 0.8f);
    Noise dice(220);
    for (int i = 0; i < 10; ++i) {
        // Glints start within the first 60% of the length, which leaves the tail to fade. The
        // fixed seed keeps their pattern the same on each call.
        const double at = dice.Uniform(0.05f, static_cast<float>(seconds) * 0.6f);
        w.Mix(Tone(WaveShape::Sine, dice.Uniform(4000, 8000), 0.12,
                   Envelope::Percussive(0.001, 0.12)),
              0.2f, at);
    }
    return w;
}

Waveform TrailerSting(double seconds) {
    Waveform w(seconds);
    // A chord swelling open, a rising run, and a bright hit that rings out.
    for (const std::string_view n : {"C3", "G3", "C4", "E4"}) {
        Waveform pad = Pad(Note(n), seconds);
        // The filter opens until 60% of the length and the volume peaks at 55%, so the chord grows
        // brighter as it grows louder.
        Filter(FilterKind::LowPass, 1, 0.9f)
            .Apply(pad, Envelope(300).To(3000, seconds * 0.6, Curve::Exponential));
        w.Mix(Envelope(0)
                  .To(1, seconds * 0.55)
                  .To(0.001f, seconds * 0.45, Curve::Exponential)
                  .Apply(pad),
              0.5f);
    }
    Arpeggio(w, {"C5", "E5", "G5", "C6", "E6", "G6"}, seconds * 0.25, 0.12, 0.5, 0.5f);
    // One step after the sixth note of the run. For 2 seconds the run starts at 0.5 and the hit
    // lands at 1.22, with 0.78 left for the bells. The length must exceed 0.96 seconds for them to
    // have any time to ring.
    const double hit = seconds * 0.25 + 6 * 0.12;
    w.Mix(Kick(0.4), 0.9f, hit);
    w.Mix(Bell(Note("C6"), seconds - hit, 0.8f), 0.8f, hit);
    w.Mix(Bell(Note("G6"), seconds - hit, 0.5f), 0.5f, hit);
    return w;
}

}  // namespace assets::sound
