/*
 * Stops the cat's walk and gravity on landing, holds it there until onResetGravity restores
 * GravityScale, and turns a dog before the usual big-cat hit.
 */
#include "world/animals/cats/MeoEmBeHandler.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/DogHandler.h"

void MeoEmBeHandler::OnLanding() {
    falling = false;
    AnimalBaseHandler::OnLanding();
    if (AiMotionBase* ai = aiHandler.get()) ai->Stop();
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(0);
}

void MeoEmBeHandler::HitDog(DogHandler& dog) {
    engine::Vector3 s = dog.transform().localScale();
    // Only the sign changes, so the dog keeps its size: -1.5 becomes 1.5 beside a cat with
    // positive scale.
    s.x = transform().localScale().x > 0 ? std::abs(s.x) : -std::abs(s.x);
    dog.transform().SetLocalScale(s);
    BigCatHandler::HitDog(dog);
}

void MeoEmBeHandler::onResetGravity() {
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(GravityScale);
}
