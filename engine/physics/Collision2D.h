#pragma once
// What a 2D contact or a 2D ray cast reports. The pointers are valid for the current call only.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // from the other collider towards this one
    float separation = 0;
};

// Handed to OnCollision*2D: `collider` is the other party, `otherCollider` the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other party's body, if any
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if any
    Vector2 relativeVelocity;               // the other party's velocity minus the receiver's
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    GameObject& gameObject() const;
    Transform& transform() const;
};

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    Collider2D* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
