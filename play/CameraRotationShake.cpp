/*
 * Shakes a transform by swinging it about its z axis through a list of angles worked out at the
 * start. Overlapping shakes of one transform share a Base entry in bases_, which keeps the resting
 * rotation and the sum of their current offsets. Startup joins that entry, Apply updates this
 * shake's share of the sum, and Ended takes the share out again.
 */
#include "play/CameraRotationShake.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/RandomGenerator.h"
#include "engine/tween/Tweens.h"

CameraRotationShake& CameraRotationShake::Start(engine::Transform& t, float duration,
                                                float strength, int vibrato, float randomness,
                                                bool fadeOut) {
    // One generator for all shakes, so successive shakes draw successive seeds.
    static engine::RandomGenerator seeds;
    return engine::Tweens::Service().Make<CameraRotationShake>(
        t, duration, strength, vibrato, randomness, fadeOut, static_cast<unsigned>(seeds.Next()));
}

CameraRotationShake::CameraRotationShake(engine::Transform& t, float duration, float strength,
                                         int vibrato, float randomness, bool fadeOut, unsigned seed)
    : Tween(duration),
      transform_(&t),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed) {
    SetTarget(t);
    SetEase(engine::Ease::Linear);
}

CameraRotationShake::Base* CameraRotationShake::BaseOf(engine::Transform& t, bool create) {
    // Entries of destroyed transforms go first. The returned pointer holds only until bases_ next
    // changes, so callers look it up anew.
    std::erase_if(bases_, [](const Base& b) { return !b.transform; });
    for (Base& b : bases_)
        if (b.transform.get() == &t) return &b;
    if (!create) return nullptr;
    // The rotation is read when the first shake joins; later ones reuse it, as the transform is
    // already turned by then.
    bases_.push_back(Base{engine::Ref<engine::Transform>(&t), t.localRotation(), 0, 0});
    return &bases_.back();
}

void CameraRotationShake::Startup() {
    engine::Transform* t = transform_.get();
    if (!t) return;
    if (Base* b = BaseOf(*t, true)) {
        ++b->active;
        joined_ = true;
    }
    // Number of segments: vibrato 10 over 0.5 s gives 5, so 6 points with zeros at both ends. The
    // minimum of 2 leaves one swing between them.
    const int n = std::max(2, static_cast<int>(std::lround(vibrato_ * duration())));
    std::mt19937 rng(seed_);
    std::uniform_real_distribution<float> spread(-randomness_, randomness_);
    points_.assign(1, 0.0f);
    float angle = 90.0f;
    for (int i = 1; i < n; ++i) {
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        points_.push_back(strength_ * std::sin(angle * 3.14159265f / 180.0f) * fade);
        // Half a turn plus a random part flips the side. With strength 1, randomness 0, fading and
        // n = 5, the points are 0, 0.8, -0.6, 0.4, -0.2, 0.
        angle += 180.0f + spread(rng);
    }
    points_.push_back(0.0f);
}

void CameraRotationShake::Offset(float next) {
    engine::Transform* t = transform_.get();
    if (!t || !joined_) return;
    Base* b = BaseOf(*t, false);
    if (!b) return;
    // Only the change goes into the shared sum: moving from 0.8 to 0.5 adds -0.3 and leaves the
    // other shakes' shares alone.
    b->sum += next - offset_;
    offset_ = next;
    t->SetLocalRotation(b->rotation * engine::Quaternion::Euler({0, 0, b->sum}));
}

void CameraRotationShake::Apply(int, float t) {
    if (points_.size() < 2) return;
    const float x = EasedTime(t) * static_cast<float>(points_.size() - 1);
    // At the very end x equals the last index; the limit keeps i + 1 inside the list and f becomes
    // 1.
    const std::size_t i = std::min(points_.size() - 2, static_cast<std::size_t>(x));
    const float f = x - static_cast<float>(i);
    Offset(points_[i] + (points_[i + 1] - points_[i]) * f);
}

void CameraRotationShake::Leave() {
    engine::Transform* t = transform_.get();
    if (!t || !joined_) return;
    // Cleared first, so a second call does nothing and active is not lowered twice.
    joined_ = false;
    Base* b = BaseOf(*t, false);
    if (!b) return;
    b->sum -= offset_;
    offset_ = 0;
    if (--b->active <= 0) {
        // The stored rotation is set as it is, so rounding left in sum does not remain in the
        // transform.
        t->SetLocalRotation(b->rotation);
        std::erase_if(bases_, [t](const Base& x) { return x.transform.get() == t; });
    } else {
        t->SetLocalRotation(b->rotation * engine::Quaternion::Euler({0, 0, b->sum}));
    }
}

void CameraRotationShake::Ended() {
    Leave();
}
