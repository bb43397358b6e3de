/*
 * Turns the world rectangle given by size into screen pixels, measured afresh at each read because
 * object or camera may have moved.
 */
#include "world/effects/CaptureAreaController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

engine::Rect CaptureAreaController::CaptureArea() {
    CalcArea();
    return {screenMin.x, screenMin.y, std::abs(screenMax.x - screenMin.x),
            std::abs(screenMax.y - screenMin.y)};
}

void CaptureAreaController::CalcArea() {
    // A size of (4, 2) gives the local corners (-2, -1) and (2, 1).
    min = transform().TransformPoint({-size.x / 2, -size.y / 2, 0});
    max = transform().TransformPoint({size.x / 2, size.y / 2, 0});
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("CaptureArea: no main camera, or the game is not playing");
        // The screen corners keep their earlier values.
        return;
    }
    screenMin = cam->WorldToScreenPoint(min);
    screenMax = cam->WorldToScreenPoint(max);
}
