/*
 * Turns two tunes written as text into mixed waveforms. Each tune divides its length into 64 equal
 * steps, lets Line, Beat and Chords add their parts to one buffer a second longer than the loop,
 * and passes it to Finish, which folds the overhang onto the start. The parts share only that
 * buffer and the step, so each pattern must span the same 64 steps to stay aligned.
 */
#include "assets/audio/Tunes.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/audio/SoundKit.h"

namespace assets::sound {
namespace {

constexpr int kSteps = 64;  // eight bars of eighth notes
// Room for notes that ring past the last step, such as the menu lead, which plays 0.3 s beyond its
// slot.
constexpr double kTail = 1.0;

using Instrument = std::function<Waveform(float hz, double seconds)>;

// A line of a tune, one token per eighth: a note ("E5"), "-" holding it, "." a rest;
// "|" marks bars.
void Line(Waveform& into, std::string_view pattern, double step, const Instrument& play,
          float gain) {
    std::istringstream in{std::string(pattern)};
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        if (t != "|") tokens.push_back(t);  // bar lines are for the reader
    // Tunes repeat themselves: each note of each length is made once.
    std::map<std::pair<std::string, std::size_t>, Waveform> made;
    // With a step of 0.25 s, "E5 - G5 -" gives E5 at 0 s and G5 at 0.5 s, each two steps or 0.5 s
    // long.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A hold was already counted by the note before it; after a rest, or at the very start, it
        // is silent too.
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        std::size_t held = 1;
        while (i + held < tokens.size() && tokens[i + held] == "-")
            ++held;
        // Name and length are enough as a key because step and instrument are fixed for the whole
        // call.
        auto [note, fresh] = made.try_emplace({tokens[i], held});
        if (fresh) note->second = play(Note(tokens[i]), static_cast<double>(held) * step);
        into.Mix(note->second, gain, static_cast<double>(i) * step);
    }
}

// Drums, one character per eighth: "x" hit, "." rest. Hits take turns among `hits`, so a
// noisy drum is not the very same sound each time.
void Beat(Waveform& into, std::string_view pattern, double step, const std::vector<Waveform>& hits,
          float gain) {
    // `n` counts steps and `next` counts hits, so rests do not use up a variant. `hits` must not
    // be empty when the pattern has an "x", as its size is the divisor.
    int n = 0;
    std::size_t next = 0;
    for (const char c : pattern) {
        if (c == ' ') continue;
        if (c == 'x') into.Mix(hits[next++ % hits.size()], gain, n * step);
        ++n;
    }
}

std::string Repeat(std::string_view bar, int times) {
    std::string out;
    // The space after each copy keeps Line from reading two notes as one token where copies join;
    // Beat skips it.
    for (int i = 0; i < times; ++i)
        out.append(bar).append(" ");
    return out;
}

// Chords, one per bar, each a held pad of its notes.
void Chords(Waveform& into, std::initializer_list<std::initializer_list<std::string_view>> bars,
            double step, float gain) {
    // Keyed by name alone, as all pads last one bar: the menu's 24 chord notes need only 8 pads.
    // The keys are views, so the caller's names must outlive the call.
    std::map<std::string_view, Waveform> made;
    double at = 0;
    for (const auto& chord : bars) {
        for (const std::string_view n : chord) {
            auto [pad, fresh] = made.try_emplace(n);
            if (fresh) pad->second = Pad(Note(n), 8 * step);
            into.Mix(pad->second, gain, at);
        }
        at += 8 * step;
    }
}

Waveform Finish(Waveform w, double seconds) {
    return w.FoldIntoLoop(seconds);
}

}  // namespace

Waveform MenuTune(double seconds) {
    const double step = seconds / kSteps;
    Waveform w(seconds + kTail);
    const Instrument lead = [](float hz, double length) { return Pluck(hz, length + 0.3, 0.22f); };
    const Instrument bass = [](float hz, double length) {
        return Tone(WaveShape::Triangle, hz, length, Envelope::Adsr(0.01, 0.1, 0.7f, 0.05, length));
    };
    Line(w,
         "E5 - G5 - C6 - G5 - | A5 - - - E5 - C5 - | F5 - A5 - C6 - A5 - | G5 - - - D5 - B4 - |"
         " E5 - G5 - C6 - E6 - | D6 - C6 - A5 - E5 - | F5 - A5 - G5 - F5 - | D5 - E5 - D5 - B4 -",
         step, lead, 0.5f);
    Line(w,
         "C3 - - - G2 - - - A2 - - - E2 - - - F2 - - - C3 - - - G2 - - - D3 - - - "
         "C3 - - - G2 - - - A2 - - - E2 - - - F2 - - - C3 - - - G2 - - - B2 - - -",
         step, bass, 0.6f);
    Chords(w,
           {{"C4", "E4", "G4"},
            {"A3", "C4", "E4"},
            {"F3", "A3", "C4"},
            {"G3", "B3", "D4"},
            {"C4", "E4", "G4"},
            {"A3", "C4", "E4"},
            {"F3", "A3", "C4"},
            {"G3", "B3", "D4"}},
           step, 0.12f);
    // Kick on the first and fifth eighths, hi-hat on the third and seventh, so the two alternate
    // on the beats.
    Beat(w, Repeat("x... x...", 8), step, {Kick(0.2)}, 0.5f);
    Beat(w, Repeat("..x. ..x.", 8), step, {HiHat(300, 0.04), HiHat(301, 0.04), HiHat(302, 0.04)},
         0.15f);
    return Finish(std::move(w), seconds);
}

Waveform PlayingTune(double seconds) {
    const double step = seconds / kSteps;
    Waveform w(seconds + kTail);
    const Instrument lead = [](float hz, double length) {
        Waveform note = Tone(WaveShape::Square, hz, length + 0.05,
                             Envelope::Adsr(0.005, 0.08, 0.5f, 0.05, length + 0.05));
        Filter(FilterKind::LowPass, 3500).Apply(note);
        return note;
    };
    const Instrument bass = [](float hz, double length) { return Pluck(hz, length + 0.1, 0.12f); };
    Line(w,
         "A5 - C6 - E6 - C6 A5 | F5 - A5 - C6 - A5 - | G5 - E5 - G5 - C6 - | B5 - G5 - D5 - G5 - |"
         " A5 C6 E6 C6 A5 - E5 - | F5 A5 C6 A5 F5 - C5 - | E5 G5 C6 G5 E5 - G5 - | D6 - B5 - G5 - "
         "B5 -",
         step, lead, 0.3f);
    // Root and octave alternate under the chords below; a changed chord may need its bar changed
    // here too.
    Line(w,
         Repeat("A2 A3 A2 A3 A2 A3 A2 A3", 1) + Repeat("F2 F3 F2 F3 F2 F3 F2 F3", 1) +
             Repeat("C3 C4 C3 C4 C3 C4 C3 C4", 1) + Repeat("G2 G3 G2 G3 G2 G3 G2 G3", 1) +
             Repeat("A2 A3 A2 A3 A2 A3 A2 A3", 1) + Repeat("F2 F3 F2 F3 F2 F3 F2 F3", 1) +
             Repeat("C3 C4 C3 C4 C3 C4 C3 C4", 1) + Repeat("G2 G3 G2 G3 G2 G3 G2 G3", 1),
         step, bass, 0.45f);
    Chords(w,
           {{"A3", "C4", "E4"},
            {"F3", "A3", "C4"},
            {"C4", "E4", "G4"},
            {"G3", "B3", "D4"},
            {"A3", "C4", "E4"},
            {"F3", "A3", "C4"},
            {"C4", "E4", "G4"},
            {"G3", "B3", "D4"}},
           step, 0.08f);
    // Kick on all four beats, snare on the second and fourth, hi-hat on the eighths between.
    Beat(w, Repeat("x.x. x.x.", 8), step, {Kick(0.18)}, 0.6f);
    Beat(w, Repeat("..x. ..x.", 8), step, {Snare(400, 0.15), Snare(401, 0.15)}, 0.35f);
    Beat(w, Repeat(".x.x .x.x", 8), step, {HiHat(500, 0.03), HiHat(501, 0.03), HiHat(502, 0.03)},
         0.12f);
    return Finish(std::move(w), seconds);
}

}  // namespace assets::sound
