#pragma once
// One place for what a launch's flight depends on. A machine hands a bottle a direction and a
// power; the bottle's motion applies direction x power as a force over one fixed step, so its
// launch speed is power x kLaunchFixedStep / kBottleMass. The machine table's powers are tuned
// for these values: bottle templates give their body kBottleMass, and the play scene keeps
// the engine's fixed step at kLaunchFixedStep (only the time-up slow motion changes it, and
// puts it back). The play camera below is the view the table is tuned to.
namespace LaunchPhysics {

// Seconds of one physics step (the engine's default).
inline constexpr float kLaunchFixedStep = 0.02f;
// Mass of every bottle body.
inline constexpr float kBottleMass = 1.0f;
// Speed a launch of `power` gives a bottle.
inline constexpr float LaunchSpeed(float power) {
    return power * kLaunchFixedStep / kBottleMass;
}

// The play scene's main camera: orthographic, 9:16 portrait (540x960), centred at
// (0, kCameraCenterY) so that the view's top sits just under the play area's top edge (a
// bottle above it leaves play) and the machines below the view's bottom.
inline constexpr float kCameraOrthographicSize = 10.0f;
inline constexpr float kCameraCenterY = -4.5f;
inline constexpr float kCameraAspect = 540.0f / 960.0f;
inline constexpr float kViewHalfHeight = kCameraOrthographicSize;
inline constexpr float kViewHalfWidth = kCameraOrthographicSize * kCameraAspect;
inline constexpr float kViewTop = kCameraCenterY + kCameraOrthographicSize;
inline constexpr float kViewBottom = kCameraCenterY - kCameraOrthographicSize;
inline constexpr bool InView(float x, float y) {
    return x >= -kViewHalfWidth && x <= kViewHalfWidth && y >= kViewBottom && y <= kViewTop;
}

}  // namespace LaunchPhysics
