#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"

// Picks what lies under a screen point: a 3D ray from the camera through the point (depth 0),
// against the layers of the mask, with no distance limit.
class PickUtil {
  public:
    static bool PickObject(const engine::Camera& camera, engine::Vector2 screenPos, int layers,
                           engine::RaycastHit& hit);
    // The hit collider's object, or null.
    static engine::GameObject* PickObject(const engine::Camera& camera, engine::Vector2 screenPos,
                                          int layers);
};
