/*
 * Turns elapsed time into eased values and samples eased moves, Bezier curves and Catmull-Rom
 * curves into lists of points. Each scalar ease first gets a fraction from Progress, then bends it
 * with its own curve; apart from the sine, the in-out curves share InOut, which mirrors an ease-in
 * around the middle. The vector move and the Bezier functions call a passed ease through its
 * pointer, while the Catmull-Rom functions take none and run at linear time. Only EaseRun keeps
 * state between calls, its elapsed time.
 */
#include "framework/Interpolate.h"

#include <algorithm>
#include <cmath>

namespace GFramework {

using engine::Vector3;

namespace {

constexpr float kPi = engine::Mathf::PI;

// Elapsed over duration, held to [0, 1]; a zero (or broken) duration is done at once.
float Progress(float elapsed, float duration) {
    // The negated comparison also catches a NaN duration, which duration <= 0 would let through to
    // the division.
    if (!(duration > 0.0f)) return 1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

// The same ease on [0, 1] with the halves of an in-out curve.
template <typename In>
float InOut(float start, float distance, float t, In in) {
    // Each half runs the ease-in over its own full range. With a square, t = 0.25 gives 0.5 * 0.25
    // = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. Both halves meet at 0.5 as long as in(1) is 1.
    if (t < 0.5f) return start + distance * 0.5f * in(t * 2.0f);
    return start + distance * (1.0f - 0.5f * in((1.0f - t) * 2.0f));
}

}  // namespace

float Interpolate::Linear(float s, float d, float e, float dur) {
    return s + d * Progress(e, dur);
}

float Interpolate::EaseInQuad(float s, float d, float e, float dur) {
    const float t = Progress(e, dur);
    return s + d * t * t;
}
float Interpolate::EaseOutQuad(float s, float d, float e, float dur) {
    const float t = Progress(e, dur);
    // The factor -t * (t - 2) equals 1 - (1 - t)^2, so half the time already covers 0.75 of the
    // distance.
    return s - d * t * (t - 2.0f);
}
float Interpolate::EaseInOutQuad(float s, float d, float e, float dur) {
    return InOut(s, d, Progress(e, dur), [](float t) { return t * t; });
}
float Interpolate::EaseInCubic(float s, float d, float e, float dur) {
    const float t = Progress(e, dur);
    return s + d * t * t * t;
}
float Interpolate::EaseOutCubic(float s, float d, float e, float dur) {
    // Shifting t to [-1, 0] runs the cubic backwards from the end. At half time t is -0.5, and
    // -0.125 + 1 gives 0.875 of the distance.
    const float t = Progress(e, dur) - 1.0f;
    return s + d * (t * t * t + 1.0f);
}
float Interpolate::EaseInOutCubic(float s, float d, float e, float dur) {
    return InOut(s, d, Progress(e, dur), [](float t) { return t * t * t; });
}
float Interpolate::EaseInQuart(float s, float d, float e, float dur) {
    const float t = Progress(e, dur);
    return s + d * t * t * t * t;
}
float Interpolate::EaseOutQuart(float s, float d, float e, float dur) {
    const float t = Progress(e, dur) - 1.0f;
    // An even power loses the sign of the shifted t, so the sign is turned here, unlike in the
    // cubic and quintic forms: at half time -(0.0625 - 1) = 0.9375.
    return s - d * (t * t * t * t - 1.0f);
}
float Interpolate::EaseInOutQuart(float s, float d, float e, float dur) {
    return InOut(s, d, Progress(e, dur), [](float t) { return t * t * t * t; });
}
float Interpolate::EaseInQuint(float s, float d, float e, float dur) {
    const float t = Progress(e, dur);
    return s + d * t * t * t * t * t;
}
float Interpolate::EaseOutQuint(float s, float d, float e, float dur) {
    const float t = Progress(e, dur) - 1.0f;
    return s + d * (t * t * t * t * t + 1.0f);
}
float Interpolate::EaseInOutQuint(float s, float d, float e, float dur) {
    return InOut(s, d, Progress(e, dur), [](float t) { return t * t * t * t * t; });
}
float Interpolate::EaseInSine(float s, float d, float e, float dur) {
    return s + d * (1.0f - std::cos(Progress(e, dur) * kPi / 2.0f));
}
float Interpolate::EaseOutSine(float s, float d, float e, float dur) {
    return s + d * std::sin(Progress(e, dur) * kPi / 2.0f);
}
float Interpolate::EaseInOutSine(float s, float d, float e, float dur) {
    // The cosine falls from 1 to -1 over the half turn, so the factor rises from 0 to 1 in one
    // smooth curve and needs no InOut.
    return s - d / 2.0f * (std::cos(kPi * Progress(e, dur)) - 1.0f);
}
float Interpolate::EaseInExpo(float s, float d, float e, float dur) {
    // The exponent runs from -10 to 0, so the factor grows from 1/1024 to 1 and doubles with every
    // tenth of the duration.
    return s + d * std::pow(2.0f, 10.0f * (Progress(e, dur) - 1.0f));
}
float Interpolate::EaseOutExpo(float s, float d, float e, float dur) {
    return s + d * (1.0f - std::pow(2.0f, -10.0f * Progress(e, dur)));
}
float Interpolate::EaseInOutExpo(float s, float d, float e, float dur) {
    return InOut(s, d, Progress(e, dur),
                 [](float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); });
}
float Interpolate::EaseInCirc(float s, float d, float e, float dur) {
    const float t = Progress(e, dur);
    // Progress keeps t within [0, 1], so the root never sees a negative number, which would give
    // NaN.
    return s - d * (std::sqrt(1.0f - t * t) - 1.0f);
}
float Interpolate::EaseOutCirc(float s, float d, float e, float dur) {
    const float t = Progress(e, dur) - 1.0f;
    return s + d * std::sqrt(1.0f - t * t);
}
float Interpolate::EaseInOutCirc(float s, float d, float e, float dur) {
    return InOut(s, d, Progress(e, dur), [](float t) { return 1.0f - std::sqrt(1.0f - t * t); });
}

Interpolate::Function Interpolate::Ease(EaseType type) {
    // Indexed by the numeric value of EaseType, so the entries must stay in the order of the
    // enumerators.
    static constexpr Function kTable[] = {
        Linear,         EaseInQuad,  EaseOutQuad,  EaseInOutQuad,  EaseInCubic, EaseOutCubic,
        EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint,
        EaseInOutQuint, EaseInSine,  EaseOutSine,  EaseInOutSine,  EaseInExpo,  EaseOutExpo,
        EaseInOutExpo,  EaseInCirc,  EaseOutCirc,  EaseInOutCirc};
    const auto i = static_cast<std::size_t>(type);
    // A negative value becomes a huge size_t in the cast, so this one comparison rejects both ends
    // of the range.
    return i < std::size(kTable) ? kTable[i] : Linear;
}

Vector3 Interpolate::Ease(Function ease, const Vector3& start, const Vector3& distance,
                          float elapsedTime, float duration) {
    return {ease(start.x, distance.x, elapsedTime, duration),
            ease(start.y, distance.y, elapsedTime, duration),
            ease(start.z, distance.z, elapsedTime, duration)};
}

std::vector<Vector3> Interpolate::NewEase(Function ease, const Vector3& start, const Vector3& end,
                                          int slices) {
    std::vector<Vector3> points;
    // At least one slice, so a zero or negative count still gives the start and the end point.
    slices = std::max(slices, 1);
    // The index serves as elapsed time and the slice count as duration: 4 slices sample at 0,
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= slices; ++i)
        points.push_back(
            Ease(ease, start, end - start, static_cast<float>(i), static_cast<float>(slices)));
    return points;
}

Vector3 Interpolate::Bezier(Function ease, const std::vector<Vector3>& nodes, float elapsedTime,
                            float duration) {
    if (nodes.empty()) return {};
    // Easing from 0 over a distance of 1 yields the eased curve parameter itself.
    const float t = ease(0.0f, 1.0f, elapsedTime, duration);
    std::vector<Vector3> level = nodes;  // de Casteljau
    // Each pass blends neighbours in place and leaves one point fewer, until one remains. Going
    // upward is safe for the data, since level[i + 1] is read before it is overwritten. Nodes 0,
    // 10, 20 on one axis at t = 0.5 become 5, 15 and then 10.
    for (std::size_t n = level.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i)
            level[i] = Vector3::LerpUnclamped(level[i], level[i + 1], t);
    return level.front();
}

std::vector<Vector3> Interpolate::NewBezier(Function ease, const std::vector<Vector3>& nodes,
                                            int slices) {
    std::vector<Vector3> points;
    if (nodes.empty()) return points;
    slices = std::max(slices, 1);
    for (int i = 0; i <= slices; ++i)
        points.push_back(Bezier(ease, nodes, static_cast<float>(i), static_cast<float>(slices)));
    return points;
}

Vector3 Interpolate::CatmullRom(const Vector3& previous, const Vector3& start, const Vector3& end,
                                const Vector3& next, float elapsedTime, float duration) {
    // At t = 0 the terms below reduce to start and at t = 1 to end, so neighbouring segments join
    // at their shared node.
    const float t = Progress(elapsedTime, duration), t2 = t * t, t3 = t2 * t;
    return (start * 2.0f + (end - previous) * t +
            (previous * 2.0f - start * 5.0f + end * 4.0f - next) * t2 +
            (start * 3.0f - previous - end * 3.0f + next) * t3) *
           0.5f;
}

std::vector<Vector3> Interpolate::NewCatmullRom(const std::vector<Vector3>& nodes, int slices,
                                                bool loop) {
    std::vector<Vector3> points;
    const int n = static_cast<int>(nodes.size());
    // One node or none has no segment, so the input comes back as it is.
    if (n < 2) return nodes;
    slices = std::max(slices, 1);
    // Supplies the neighbours beyond the ends. A loop wraps, so with 3 nodes index -1 is node 2;
    // adding n first is needed because % keeps the sign in C++. An open path repeats its end node.
    const auto at = [&](int i) -> const Vector3& {
        if (loop) return nodes[static_cast<std::size_t>((i % n + n) % n)];
        return nodes[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    // A loop has one more segment, from the last node back to the first.
    const int segments = loop ? n : n - 1;
    for (int s = 0; s < segments; ++s)
        for (int i = 0; i < slices; ++i)
            points.push_back(CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2),
                                        static_cast<float>(i), static_cast<float>(slices)));
    // Segments leave out their own end, so shared nodes are not doubled, and the final point is
    // added once here. Three nodes with 4 slices give 9 points when open and 13 when looped.
    points.push_back(loop ? at(0) : at(n - 1));
    return points;
}

Vector3 Interpolate::EaseRun::Next(float deltaTime) {
    // Negative steps count as zero, so time never runs back, and the cap makes elapsed_ land
    // exactly on duration_, which done() relies on.
    elapsed_ = std::min(elapsed_ + std::max(deltaTime, 0.0f), duration_);
    return Ease(ease_, start_, distance_, elapsed_, duration_);
}

}  // namespace GFramework
