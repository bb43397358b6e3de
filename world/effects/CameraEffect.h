#pragma once
// Shakes the camera it sits on. Shakes add up while they overlap, and the camera returns to
// where it stood once the last one ends.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class CameraEffect : public engine::Behaviour {
  public:
    // Moves of `power` units, each lasting `timeShake` seconds (scaled time).
    void Shake(float power, float timeShake);
    void BoomEffect() { Shake(1, 0.15f); }
    bool isShaking() const { return !shakes_.empty(); }

    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct ShakeState {
        float power = 0;
        float moveTime = 0;
        float elapsed = 0;
        engine::Vector3 from, to;
    };
    static constexpr int kMoves = 4;  // moves per shake; the last one returns to the base
    engine::Vector3 Offset(const ShakeState& s) const;
    engine::Vector3 Target(float power, int move) const;

    std::vector<ShakeState> shakes_;
    engine::Vector3 base_;
};
