/*
 * Finds the object, transform and body behind a contact or ray hit through its collider; a contact
 * must have one, while an empty ray hit gives null.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Ray.h"

namespace engine {

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}
Transform& Collision2D::transform() const {
    return collider->transform();
}

Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    // The 3D collider takes precedence; collider2D is consulted only when it is null.
    if (collider) return &collider->gameObject();
    return collider2D ? &collider2D->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* go = gameObject();
    return go ? &go->transform() : nullptr;
}

}  // namespace engine
