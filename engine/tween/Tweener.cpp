/*
 * Computes the punch and shake motions. A punch reads its base value at startup and writes base
 * plus a damped swing, overwriting whatever else moved the value. A shake lays out random offset
 * points at startup and moves between them, adding just the change since its last step.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

PunchTweener::PunchTweener(Getter get, Setter set, Vector3 punch, float duration, int vibrato,
                           float elasticity)
    : Tweener(std::move(get), std::move(set), Vector3{}, duration),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(Mathf::Clamp01(elasticity)) {
    SetEase(Ease::Linear);
}

float PunchTweener::Curve(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // With vibrato 2 and elasticity 0.5, t = 0.25 gives 1 x 0.75 = 0.75 and t = 0.75 gives -0.5 x
    // 0.25 = -0.125.
    float s = std::sin(Mathf::PI * static_cast<float>(vibrato) * t);
    if (s < 0.0f) s *= elasticity;
    return s * (1.0f - t);
}

void PunchTweener::Startup() {
    Tweener::Startup();
    base_ = startValue();
}

void PunchTweener::Apply(int, float t) {
    setter()(base_ + punch_ * Curve(EasedTime(t), vibrato_, elasticity_));
}

ShakeTween::ShakeTween(Transform& target, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut, unsigned seed)
    : Tween(duration),
      transform_(&target),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed) {
    SetTarget(target);
    SetEase(Ease::Linear);
}

void ShakeTween::Startup() {
    // Vibrato 10 over 0.5 seconds gives n = 5: a zero point, four random ones and a closing zero.
    // The minimum of 2 keeps one random point between the zeros.
    const int n = std::max(2, static_cast<int>(std::lround(vibrato_ * duration())));
    std::mt19937 rng(seed_);
    std::uniform_real_distribution<float> spread(-randomness_, randomness_);
    std::uniform_real_distribution<float> start(0.0f, 360.0f);
    float angle = start(rng);
    points_.assign(1, Vector3{});
    for (int i = 1; i < n; ++i) {
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        const float a = angle * Mathf::Deg2Rad;
        const float b = (angle + 90.0f + spread(rng)) * Mathf::Deg2Rad;
        points_.push_back({strength_.x * std::cos(a) * fade, strength_.y * std::sin(a) * fade,
                           strength_.z * std::sin(b) * fade});
        angle += 180.0f + spread(rng);
    }
    points_.push_back(Vector3{});
}

void ShakeTween::Offset(const Vector3& next) {
    Transform* t = transform_.get();
    if (!t) return;
    t->SetLocalPosition(t->localPosition() - offset_ + next);
    offset_ = next;
}

void ShakeTween::Apply(int, float t) {
    const float x = EasedTime(t) * static_cast<float>(points_.size() - 1);
    // At t = 1, x equals the last index; the cap keeps i + 1 in range and reads the last segment
    // at its end.
    const std::size_t i = std::min(points_.size() - 2, static_cast<std::size_t>(x));
    Offset(Vector3::LerpUnclamped(points_[i], points_[i + 1], x - static_cast<float>(i)));
}

// A shake killed midway still has an offset applied; this takes it back.
void ShakeTween::Ended() {
    Offset(Vector3{});
}

}  // namespace engine
