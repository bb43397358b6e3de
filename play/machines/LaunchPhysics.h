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

// The play scene's main camera: at the origin, looking down z, orthographic with this
// half-height; the view is 9:16 portrait (540x960).
inline constexpr float kCameraOrthographicSize = 10.0f;
inline constexpr float kCameraAspect = 540.0f / 960.0f;
inline constexpr float kViewHalfHeight = kCameraOrthographicSize;
inline constexpr float kViewHalfWidth = kCameraOrthographicSize * kCameraAspect;

}  // namespace LaunchPhysics
