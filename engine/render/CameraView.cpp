/*
 * Maps points between the world's z = 0 plane and screen pixels for a rotated orthographic view,
 * and inverts and chains 2D affine maps. The screen size is passed in on each call, so nothing
 * here depends on shared state. WorldToScreen and ScreenToWorld undo each other for points on that
 * plane.
 */
#include "engine/render/CameraView.h"

#include <cmath>

namespace engine {

// A size of 5 on a screen 1000 pixels high gives 0.01. Without a height the result is 0, and
// ScreenToWorld then returns the camera's position.
float CameraView::UnitsPerPixel(float screenHeight) const {
    return screenHeight > 0 ? 2.0f * orthographicSize / screenHeight : 0.0f;
}

Vector2 CameraView::WorldToScreen(const Vector3& world, Vector2 screenSize) const {
    const float ppu = screenSize.y / (2.0f * orthographicSize);
    // The world turns opposite to the camera, hence the minus. With rotation 90, a point 1 unit
    // above the camera appears 1 unit to the right of the centre.
    const float rad = -rotation * Mathf::Deg2Rad;
    const float dx = world.x - position.x, dy = world.y - position.y;
    const float rx = dx * std::cos(rad) - dy * std::sin(rad);
    const float ry = dx * std::sin(rad) + dy * std::cos(rad);
    return {screenSize.x * 0.5f + rx * ppu, screenSize.y * 0.5f + ry * ppu};
}

Vector3 CameraView::ScreenToWorld(Vector2 screen, Vector2 screenSize) const {
    const float upp = UnitsPerPixel(screenSize.y);
    const float rx = (screen.x - screenSize.x * 0.5f) * upp;
    const float ry = (screen.y - screenSize.y * 0.5f) * upp;
    // Positive here, turning the screen offset back into world axes.
    const float rad = rotation * Mathf::Deg2Rad;
    return {position.x + rx * std::cos(rad) - ry * std::sin(rad),
            position.y + rx * std::sin(rad) + ry * std::cos(rad), 0.0f};
}

Vector2 CameraView::WorldToViewport(const Vector3& world, Vector2 screenSize) const {
    const Vector2 s = WorldToScreen(world, screenSize);
    return {screenSize.x > 0 ? s.x / screenSize.x : 0.0f,
            screenSize.y > 0 ? s.y / screenSize.y : 0.0f};
}

// `out` is left untouched on failure. It must not be this same object, since its axes are written
// while the originals are still being read.
bool Affine2D::Inverse(Affine2D& out) const {
    const float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.xAxis = {yAxis.y * inv, -xAxis.y * inv};
    out.yAxis = {-yAxis.x * inv, xAxis.x * inv};
    // Chosen so that the inverse sends `origin` back to zero: for scale 2 and origin (4, 0) the
    // inverse has scale 0.5 and origin (-2, 0).
    out.origin = -(out.xAxis * origin.x + out.yAxis * origin.y);
    return true;
}

// Applies this map first and `outer` second. A shift by (1, 0) followed by a scale of 2 gives
// origin (2, 0); the other order would give (1, 0).
Affine2D Affine2D::Then(const Affine2D& outer) const {
    Affine2D r;
    r.origin = outer.Apply(origin);
    // Axes are directions, so they take only the linear part of `outer`, without its origin.
    r.xAxis = outer.xAxis * xAxis.x + outer.yAxis * xAxis.y;
    r.yAxis = outer.xAxis * yAxis.x + outer.yAxis * yAxis.y;
    return r;
}

}  // namespace engine
