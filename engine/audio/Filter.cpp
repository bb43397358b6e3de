/*
 * Runs a waveform in place through a second-order recursive filter. For turns a frequency into
 * coefficients for the chosen kind, and Apply feeds each sample through them with the last two
 * inputs and outputs. The fixed form is the sweep form given a curve without segments.
 */
#include "engine/audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Coefficients follow a sweep in steps this many samples apart.
constexpr std::size_t kSweepStep = 32;
}  // namespace

Filter::Filter(Kind kind, float frequency, float q)
    : kind_(kind), frequency_(frequency), q_(std::max(0.1f, q)) {}

Filter::Coefficients Filter::For(double frequency) const {
    // Stays below half the sample rate, where the formulas stop being valid, and above zero.
    const double f = std::clamp(frequency, 10.0, Waveform::kRate * 0.45);
    const double w = 2 * std::numbers::pi * f / Waveform::kRate;
    const double cosw = std::cos(w), alpha = std::sin(w) / (2 * q_);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind_) {
        case Kind::LowPass:
            b0 = b2 = (1 - cosw) / 2;
            b1 = 1 - cosw;
            break;
        case Kind::HighPass:
            b0 = b2 = (1 + cosw) / 2;
            b1 = -(1 + cosw);
            break;
        case Kind::BandPass:  // peak gain 1 at the centre
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    // Dividing by a0 here spares the sample loop a division.
    return {b0 / a0, b1 / a0, b2 / a0, -2 * cosw / a0, (1 - alpha) / a0};
}

Waveform& Filter::Apply(Waveform& wave) const {
    return Apply(wave, Envelope(frequency_));
}

Waveform& Filter::Apply(Waveform& wave, const Envelope& frequency) const {
    // A curve of no duration has one value, so its coefficients are computed once.
    const bool fixed = frequency.seconds() <= 0;
    Coefficients c = For(frequency.last());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::span<float> s = wave.samples();
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The history carries over when the coefficients change, so the signal continues unbroken.
        if (!fixed && i % kSweepStep == 0)
            c = For(frequency.At(static_cast<double>(i) / Waveform::kRate));
        const double x = s[i];
        const double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        // The older value must be shifted first, or both would hold the newest.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s[i] = static_cast<float>(y);
    }
    return wave;
}

}  // namespace engine
