/*
 * Registers 3D colliders with the world's physics service and intersects rays with them. Enabling
 * adds the collider and disabling removes it, while Raycast filters out inactive colliders before
 * handing over to the subclass's Intersect. The box version fills in the hit only once the ray is
 * known to strike.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!isActiveAndEnabled()) return false;
    return Intersect(ray, hit, maxDistance);
}

void Collider::EngineEnable() {
    gameObject().world().Service<PhysicsWorld>().Add3D(*this);
    Behaviour::EngineEnable();
}

void Collider::EngineDisable() {
    // A world without a physics service is accepted here: there is then nothing to unregister
    // from.
    if (auto* p = gameObject().world().FindService<PhysicsWorld>()) p->Remove3D(*this);
    Behaviour::EngineDisable();
}

// Slab test in the box's local space; the ray parameter is the same there, so distances stay
// in world units. A ray starting inside the box does not hit it.
bool BoxCollider::Intersect(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform& t = transform();
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    // Subtracting two mapped points cancels the translation but keeps rotation and scale.
    // Normalising d would change the ray parameter and make the distances wrong.
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    const float lo[3] = {center_.x - std::fabs(size_.x) * 0.5f,
                         center_.y - std::fabs(size_.y) * 0.5f,
                         center_.z - std::fabs(size_.z) * 0.5f};
    const float hi[3] = {center_.x + std::fabs(size_.x) * 0.5f,
                         center_.y + std::fabs(size_.y) * 0.5f,
                         center_.z + std::fabs(size_.z) * 0.5f};
    const float os[3] = {o.x, o.y, o.z};
    const float ds[3] = {d.x, d.y, d.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces, the division below would be by almost zero. The ray
        // either stays between the faces all the way or misses.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - os[i]) / ds[i];
        float t1 = (hi[i] - os[i]) / ds[i];
        float faceSign = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            faceSign = 1;
        }
        // The last slab entered gives the face that is struck. For a unit box at the origin and a
        // ray from z = -5 along +z, t0 is 4.5 and t1 is 5.5, so enter is 4.5 and the normal is -z.
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = faceSign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative enter means that the box is behind the origin or around it.
    if (axis < 0 || enter < 0 || enter > maxDistance) return false;
    Vector3 localNormal;
    (axis == 0 ? localNormal.x : axis == 1 ? localNormal.y : localNormal.z) = sign;
    hit = RaycastHit{};
    hit.point = ray.GetPoint(enter);
    hit.normal = t.TransformDirection(localNormal).normalized();
    hit.distance = enter;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace engine
