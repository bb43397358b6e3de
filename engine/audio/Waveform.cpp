/*
 * Edits a buffer of mono samples in place and measures its level. Times become sample counts
 * through SamplesFor, and the editing methods return the object so that calls can be chained.
 * Balance builds on the measuring methods and Gain, while the loop methods cut the buffer to
 * length or rotate it so that its end runs on into its start.
 */
#include "engine/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Waveform::Waveform(double seconds) : samples_(SamplesFor(seconds), 0.0f) {}

std::size_t Waveform::SamplesFor(double seconds) {
    // Zero and negative times give 0 samples; 0.01 s gives 441.
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

Waveform& Waveform::Resize(double seconds) {
    samples_.resize(SamplesFor(seconds), 0.0f);
    return *this;
}

Waveform& Waveform::Mix(const Waveform& other, float gain, double atSeconds) {
    const std::size_t at = SamplesFor(atSeconds);
    // Also keeps the unsigned size() - at below from wrapping round.
    if (at >= size()) return *this;
    const std::size_t n = std::min(other.size(), size() - at);
    float* to = samples_.data() + at;
    const float* from = other.samples_.data();
    for (std::size_t i = 0; i < n; ++i)
        to[i] += from[i] * gain;
    return *this;
}

Waveform& Waveform::Multiply(const Waveform& other) {
    const std::size_t n = std::min(size(), other.size());
    for (std::size_t i = 0; i < n; ++i)
        samples_[i] *= other.samples_[i];
    std::fill(samples_.begin() + static_cast<std::ptrdiff_t>(n), samples_.end(), 0.0f);
    return *this;
}

Waveform& Waveform::Gain(float gain) {
    for (float& s : samples_)
        s *= gain;
    return *this;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float s : samples_)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float Waveform::Rms() const {
    if (empty()) return 0;
    double sum = 0;
    for (const float s : samples_)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(size())));
}

// Slides a window along, adding the square that enters and taking off the one that leaves, so the
// cost does not grow with the window. With n = 2 and samples 0, 0.6, 0.8, 0 the full windows sum
// to 0.36, 1.0 and 0.64, giving sqrt(1.0 / 2), about 0.71. A sound shorter than the window is
// measured whole.
float Waveform::LoudestRms(double window) const {
    const std::size_t n =
        std::clamp<std::size_t>(SamplesFor(window), 1, std::max<std::size_t>(size(), 1));
    if (empty()) return 0;
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        sum += static_cast<double>(samples_[i]) * samples_[i];
        if (i >= n) sum -= static_cast<double>(samples_[i - n]) * samples_[i - n];
        if (i + 1 >= n) loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / static_cast<double>(n)));
}

Waveform& Waveform::Balance(float rms, float maxPeak) {
    const float heard = LoudestRms();
    const float peak = Peak();
    // Silence has no level to scale from, and would divide by zero.
    if (heard <= 0 || peak <= 0) return *this;
    // The smaller gain wins: for rms 0.2 and maxPeak 0.9, a sound heard at 0.1 with peak 0.8 gets
    // min(2, 1.125) = 1.125.
    return Gain(std::min(rms / heard, maxPeak / peak));
}

Waveform& Waveform::FadeEdges(double in, double out) {
    // Each fade is cut to the sound's length; in a short sound the two overlap and both apply.
    const std::size_t fadeIn = std::min(SamplesFor(in), size());
    const std::size_t fadeOut = std::min(SamplesFor(out), size());
    for (std::size_t i = 0; i < fadeIn; ++i)
        samples_[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        samples_[size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    return *this;
}

Waveform& Waveform::FoldIntoLoop(double seconds) {
    const std::size_t n = SamplesFor(seconds);
    if (n == 0) return Resize(0);
    for (std::size_t i = n; i < size(); ++i)
        samples_[(i - n) % n] += samples_[i];
    samples_.resize(n, 0.0f);
    return *this;
}

Waveform& Waveform::CrossfadeIntoLoop(double seconds) {
    const std::size_t n = SamplesFor(seconds);
    // Bounded by the surplus and by the loop, so n + i stays in range. With no surplus nothing is
    // blended, and the resize pads any shortfall with silence.
    const std::size_t fade = size() > n ? std::min(size() - n, n) : 0;
    // Equal power: noise on both sides of the seam is unrelated, so its level holds.
    for (std::size_t i = 0; i < fade; ++i) {
        const double w =
            (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * std::numbers::pi / 2;
        // At first this is nearly all samples_[n + i], the natural sequel to the loop's last
        // sample, so the seam is continuous; it then gives way to the original start.
        samples_[i] = static_cast<float>(samples_[i] * std::sin(w) + samples_[n + i] * std::cos(w));
    }
    samples_.resize(n, 0.0f);
    return *this;
}

Waveform& Waveform::StartAtZeroCrossing(double search) {
    if (size() < 2) return *this;
    const std::size_t limit = std::clamp<std::size_t>(SamplesFor(search), 1, size());
    std::size_t best = size();
    float bestStep = 0;
    for (std::size_t i = 0; i < limit; ++i) {
        // In a loop the last sample comes just before the first.
        const float before = samples_[i == 0 ? size() - 1 : i - 1];
        const float after = samples_[i];
        if (before > 0 || after <= 0) continue;
        const float step = after - before;
        // `best` equal to size() means none found yet, in which case the wave is left as it is.
        // Equal steps keep the earlier crossing.
        if (best == size() || step < bestStep) {
            best = i;
            bestStep = step;
        }
    }
    if (best < size())
        std::rotate(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(best),
                    samples_.end());
    return *this;
}

}  // namespace engine
