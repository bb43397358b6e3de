#include "world/effects/CameraEffect.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace {

// The shake's pattern: right, left, up, back to the base.
constexpr engine::Vector3 kPattern[] = {{1, 0, 0}, {-1, 0.5f, 0}, {0.5f, -1, 0}, {0, 0, 0}};

}  // namespace

void CameraEffect::Shake(float power, float timeShake) {
    if (shakes_.empty()) base_ = transform().localPosition();
    shakes_.push_back({power, std::max(timeShake, 0.001f), 0, {}, {}});
}

engine::Vector3 CameraEffect::Target(float power, int move) const {
    return kPattern[std::clamp(move, 0, kMoves - 1)] * power;
}

engine::Vector3 CameraEffect::Offset(const ShakeState& s) const {
    const int move = static_cast<int>(s.elapsed / s.moveTime);
    if (move >= kMoves) return {};
    const float t = (s.elapsed - static_cast<float>(move) * s.moveTime) / s.moveTime;
    const engine::Vector3 from = move == 0 ? engine::Vector3{} : Target(s.power, move - 1);
    return from + (Target(s.power, move) - from) * t;
}

void CameraEffect::LateUpdate() {
    if (shakes_.empty()) return;
    engine::Vector3 sum;
    const float dt = engine::Time::deltaTime();
    for (ShakeState& s : shakes_) {
        s.elapsed += dt;
        sum = sum + Offset(s);
    }
    std::erase_if(shakes_, [](const ShakeState& s) { return s.elapsed >= s.moveTime * kMoves; });
    transform().SetLocalPosition(shakes_.empty() ? base_ : base_ + sum);
}

void CameraEffect::OnDisable() {
    if (!shakes_.empty()) transform().SetLocalPosition(base_);
    shakes_.clear();
}
