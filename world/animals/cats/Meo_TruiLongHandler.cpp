/*
 * Moves the cat under its picture in x, with gravity off, keeping its height.
 */
#include "world/animals/cats/Meo_TruiLongHandler.h"

#include "engine/physics/Rigidbody2D.h"

void Meo_TruiLongHandler::CatWalk() {
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(0);
    engine::Transform* picture = meo.get();
    if (!picture) return;
    float x = picture->position().x;
    // localPosition is in the parent's space: under an unscaled, unrotated parent at 5, world x 8
    // becomes 3.
    if (engine::Transform* parent = transform().parent())
        x = parent->InverseTransformPoint(picture->position()).x;
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({x, p.y, p.z});
}
