/*
 * Forwards 3D ray casts to the current world's PhysicsWorld, the single-hit query being built on
 * the all-hits one.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    // On a miss the caller's `hit` keeps its old contents.
    if (hits.empty()) return false;
    // Correct only while RaycastAll returns hits sorted nearest first.
    hit = hits.front();
    return true;
}

}  // namespace engine
