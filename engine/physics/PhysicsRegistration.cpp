/*
 * Enters the 2D body, the 2D colliders and the 3D colliders into the reflection registry, each
 * under a short and a qualified name and linked to its base type.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysics() {
    Reflect<Rigidbody2D>("Rigidbody2D", "engine.Rigidbody2D").Base<Component>();
    // Each base among these types is entered before the types derived from it; keep that order
    // when adding one.
    Reflect<Collider2D>("Collider2D", "engine.Collider2D").Base<Behaviour>();
    Reflect<BoxCollider2D>("BoxCollider2D", "engine.BoxCollider2D").Base<Collider2D>();
    Reflect<CircleCollider2D>("CircleCollider2D", "engine.CircleCollider2D").Base<Collider2D>();
    Reflect<CapsuleCollider2D>("CapsuleCollider2D", "engine.CapsuleCollider2D").Base<Collider2D>();
    Reflect<PolygonCollider2D>("PolygonCollider2D", "engine.PolygonCollider2D").Base<Collider2D>();
    Reflect<Collider>("Collider", "engine.Collider").Base<Behaviour>();
    Reflect<BoxCollider>("BoxCollider", "engine.BoxCollider").Base<Collider>();
}

}  // namespace engine
