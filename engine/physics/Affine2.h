#pragma once
// A 2D affine map (two columns and a translation): how a collider's local plane lies in its
// body's frame, with the transform's scale, mirroring and offset folded in.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    Vector2 c0{1, 0};
    Vector2 c1{0, 1};
    Vector2 t;

    Vector2 Apply(Vector2 p) const { return c0 * p.x + c1 * p.y + t; }
    Vector2 ApplyVector(Vector2 v) const { return c0 * v.x + c1 * v.y; }
    float Determinant() const { return c0.x * c1.y - c0.y * c1.x; }
    bool Near(const Affine2& o, float eps = 1e-5f) const {
        auto close = [eps](Vector2 a, Vector2 b) {
            return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
        };
        return close(c0, o.c0) && close(c1, o.c1) && close(t, o.t);
    }
};

// A rigid 2D pose: a body's position and angle (radians).
struct Pose2 {
    Vector2 position;
    float angle = 0;

    // The affine expressed in this pose's frame.
    Affine2 Local(const Affine2& world) const {
        const float c = std::cos(-angle), s = std::sin(-angle);
        auto rot = [c, s](Vector2 v) { return Vector2{c * v.x - s * v.y, s * v.x + c * v.y}; };
        return {rot(world.c0), rot(world.c1), rot(world.t - position)};
    }
};

}  // namespace engine
