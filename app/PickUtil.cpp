/*
 * Casts a camera ray through a screen point and reports what it hits; the overload that answers an
 * object wraps the one that fills a hit record.
 */
#include "app/PickUtil.h"

#include "engine/physics/Physics.h"

bool PickUtil::PickObject(const engine::Camera& camera, engine::Vector2 screenPos, int layers,
                          engine::RaycastHit& hit) {
    const engine::Ray ray = camera.ScreenPointToRay({screenPos.x, screenPos.y, 0});
    return engine::Physics::Raycast(ray, hit, engine::Physics::Infinity, layers);
}

engine::GameObject* PickUtil::PickObject(const engine::Camera& camera, engine::Vector2 screenPos,
                                         int layers) {
    engine::RaycastHit hit;
    // The record is read only after a hit.
    return PickObject(camera, screenPos, layers, hit) ? hit.gameObject() : nullptr;
}
