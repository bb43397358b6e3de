#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {
namespace {

constexpr std::size_t kTable = 4096;

// One cycle of a sine, one entry more for interpolation: a table beats std::sin per sample.
const std::array<float, kTable + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTable + 1> t{};
        for (std::size_t i = 0; i <= kTable; ++i)
            t[i] = static_cast<float>(
                std::sin(2 * std::numbers::pi * static_cast<double>(i) / kTable));
        return t;
    }();
    return table;
}

float Sine(double phase) {
    const auto& t = SineTable();
    const double at = phase * kTable;
    const int i = static_cast<int>(at);  // a signed conversion is one instruction
    const auto f = static_cast<float>(at - i);
    return t[i] + (t[i + 1] - t[i]) * f;
}

// The edge correction that band-limits a jump at phase 0 (t: phase, dt: phase step).
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator& Oscillator::PulseWidth(float width) {
    width_ = std::clamp(width, 0.05f, 0.95f);
    return *this;
}

Oscillator& Oscillator::Vibrato(float hz, float depth) {
    vibratoHz_ = std::max(0.0f, hz);
    vibratoDepth_ = std::clamp(depth, 0.0f, 0.9f);
    return *this;
}

Oscillator& Oscillator::Phase(float cycles) {
    phase_ = static_cast<float>(Wrap(cycles));
    return *this;
}

namespace {

// Fills `out` with the tone at a steady `hz` (a double), or, given a pitch curve (any other
// type), at the frequency each sample of `out` holds; `shape(phase, dt)` gives one sample.
template <typename Hz, typename Shape>
void Run(std::span<float> out, double phase, float vibratoHz, float vibratoDepth, Hz hz,
         Shape shape) {
    constexpr double kStep = 1.0 / Waveform::kRate;
    constexpr double kTop = Waveform::kRate * 0.45;
    if constexpr (std::is_same_v<Hz, double>) {
        if (vibratoDepth <= 0) {
            // A steady pitch: one phase step throughout.
            const double dt = std::clamp(hz, 0.0, kTop) * kStep;
            for (float& s : out) {
                s = static_cast<float>(shape(phase, dt));
                phase += dt;
                if (phase >= 1.0) phase -= 1.0;
            }
            return;
        }
    }
    double vibrato = 0;
    const double vibratoStep = vibratoHz * kStep;
    for (float& s : out) {
        double f = 0;
        if constexpr (std::is_same_v<Hz, double>)
            f = std::clamp(hz, 0.0, kTop);
        else
            f = std::clamp(static_cast<double>(s), 0.0, kTop);  // the pitch curve's sample
        if (vibratoDepth > 0) {
            f *= 1.0 + vibratoDepth * Sine(vibrato);
            vibrato += vibratoStep;
            if (vibrato >= 1.0) vibrato -= 1.0;
        }
        const double dt = f * kStep;
        s = static_cast<float>(shape(phase, dt));
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
}

template <typename Hz>
void RunShape(WaveShape shape, std::span<float> out, double phase, float width, float vibratoHz,
              float vibratoDepth, Hz hz) {
    switch (shape) {
        case WaveShape::Sine:
            Run(out, phase, vibratoHz, vibratoDepth, hz, [](double p, double) { return Sine(p); });
            break;
        case WaveShape::Triangle:
            Run(out, phase, vibratoHz, vibratoDepth, hz,
                [](double p, double) { return p < 0.5 ? 4 * p - 1 : 3 - 4 * p; });
            break;
        case WaveShape::Saw:
            Run(out, phase, vibratoHz, vibratoDepth, hz,
                [](double p, double dt) { return 2 * p - 1 - PolyBlep(p, dt); });
            break;
        case WaveShape::Square:
            Run(out, phase, vibratoHz, vibratoDepth, hz, [w = double{width}](double p, double dt) {
                const double fall = p >= w ? p - w : p - w + 1.0;
                return (p < w ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(fall, dt);
            });
            break;
    }
}

}  // namespace

Waveform Oscillator::Render(float frequency, double seconds) const {
    Waveform out(seconds);
    RunShape(shape_, out.samples(), phase_, width_, vibratoHz_, vibratoDepth_,
             static_cast<double>(frequency));
    return out;
}

Waveform Oscillator::Render(const Envelope& frequency, double seconds) const {
    Waveform out = frequency.Render(seconds);  // Hz per sample, replaced by the tone
    struct Curve {};
    RunShape(shape_, out.samples(), phase_, width_, vibratoHz_, vibratoDepth_, Curve{});
    return out;
}

}  // namespace engine
