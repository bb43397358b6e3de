#pragma once
// 3D rays and their hits: the touch surface and picking cast these through the camera.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Collider2D;
class GameObject;
class Transform;

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // unit length

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A hit of a 3D ray: on a 3D collider, or on a 2D collider at its plane. The pointers are valid
// for the current call only.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Collider2D* collider2D = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
