#pragma once
// What the renderer needs of the main camera: an orthographic view of the z = 0 plane.
// Screen points are in pixels from the bottom-left corner, y up.
#include "engine/core/Math.h"

namespace engine {

struct CameraView {
    Vector3 position{0, 0, -10};
    float rotation = 0.0f;          // degrees about z
    float orthographicSize = 5.0f;  // half the visible height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // World units per screen pixel for a screen of the given height.
    float UnitsPerPixel(float screenHeight) const;
    Vector2 WorldToScreen(const Vector3& world, Vector2 screenSize) const;
    Vector3 ScreenToWorld(Vector2 screen, Vector2 screenSize) const;
    // 0..1 across the view on each axis.
    Vector2 WorldToViewport(const Vector3& world, Vector2 screenSize) const;
};

// A 2D affine map: p -> origin + p.x * xAxis + p.y * yAxis.
struct Affine2D {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // The inverse map; false when the map is degenerate (zero scale).
    bool Inverse(Affine2D& out) const;
    // this after `inner`: p -> this(inner(p)).
    Affine2D Then(const Affine2D& outer) const;
};

}  // namespace engine
