/*
 * Stores a curve as a start value and a list of segments, each running from the previous end value
 * to its own. At finds the value for one time by going through the segments. Walk covers a whole
 * waveform in order, moving by a fixed step or ratio so that it needs no power per sample; Render
 * stores the values it yields and Apply multiplies by them.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Geometric(float from, float to, Envelope::Curve curve) {
    // The curve multiplies by powers of to / from, which needs a nonzero start and a positive
    // ratio.
    return curve == Envelope::Curve::Exponential && from != 0 && to != 0 && (from > 0) == (to > 0);
}

}  // namespace

Envelope& Envelope::To(float value, double seconds, Curve curve) {
    segments_.push_back({value, std::max(0.0, seconds), curve});
    return *this;
}

Envelope& Envelope::Hold(double seconds) {
    return To(last(), seconds);
}

Envelope Envelope::Percussive(double attack, double decay) {
    Envelope e(0.0f);
    // An exponential cannot reach 0, so the decay stops at 0.001 and a 5 ms line finishes it,
    // making the whole attack + decay + 0.005 long.
    e.To(1.0f, attack).To(0.001f, decay, Curve::Exponential).To(0.0f, 0.005);
    return e;
}

Envelope Envelope::Adsr(double attack, double decay, float sustain, double release,
                        double seconds) {
    Envelope e(0.0f);
    e.To(1.0f, attack).To(sustain, decay);
    // With attack 0.1, decay 0.2, release 0.3 and 1 second in all, the hold is 0.4. If the three
    // exceed `seconds`, the hold is 0 and the curve runs longer than asked.
    e.Hold(std::max(0.0, seconds - attack - decay - release)).To(0.0f, release);
    return e;
}

double Envelope::seconds() const {
    double total = 0;
    for (const Segment& s : segments_)
        total += s.seconds;
    return total;
}

float Envelope::At(double t) const {
    float from = start_;
    for (const Segment& s : segments_) {
        // The strict comparison passes over zero-length segments, which therefore act as jumps.
        if (t < s.seconds) {
            const double f = s.seconds > 0 ? std::max(0.0, t) / s.seconds : 1.0;
            // Halfway from 100 to 400 this gives 200, where a line would give 250.
            if (Geometric(from, s.value, s.curve))
                return static_cast<float>(from * std::pow(s.value / from, f));
            return static_cast<float>(from + (s.value - from) * f);
        }
        t -= s.seconds;
        from = s.value;
    }
    return from;
}

// Visits every sample of `w` with the curve's value there: put(sample, value).
template <typename Put>
void Envelope::Walk(std::span<float> w, Put put) const {
    std::size_t at = 0;
    double from = start_;
    double carried = 0;  // how far into the current segment sample `at` lies, in samples
    for (const Segment& s : segments_) {
        const double length = s.seconds * Waveform::kRate;
        // A jump covers no samples, and skipping it avoids dividing by its length below.
        if (length <= 0) {
            from = s.value;
            continue;
        }
        // The samples whose time falls inside this segment.
        const auto count = static_cast<std::size_t>(std::max(0.0, std::ceil(length - carried)));
        const std::size_t end = std::min(w.size(), at + count);
        if (Geometric(static_cast<float>(from), s.value, s.curve)) {
            const double ratio = std::pow(s.value / from, 1.0 / length);
            double v = from * std::pow(s.value / from, carried / length);
            for (std::size_t i = at; i < end; ++i, v *= ratio)
                put(w[i], static_cast<float>(v));
        } else {
            const double step = (s.value - from) / length;
            double v = from + step * carried;
            for (std::size_t i = at; i < end; ++i, v += step)
                put(w[i], static_cast<float>(v));
        }
        // Segments need not end on a sample. One of 10.5 samples takes samples 0 to 10, so the
        // next sample lies 0.5 into the following segment; without this carry, long curves would
        // drift.
        carried += static_cast<double>(count) - length;
        at = end;
        from = s.value;
    }
    for (std::size_t i = at; i < w.size(); ++i)
        put(w[i], static_cast<float>(from));
}

Waveform Envelope::Render(double seconds) const {
    Waveform out(seconds);
    Walk(out.samples(), [](float& s, float v) { s = v; });
    return out;
}

Waveform& Envelope::Apply(Waveform& wave) const {
    Walk(wave.samples(), [](float& s, float v) { s *= v; });
    return wave;
}

}  // namespace engine
