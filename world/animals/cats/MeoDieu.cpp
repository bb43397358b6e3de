/*
 * Runs a cat whose animation moves a separate picture, so the cat's own transform has to be
 * brought to that picture before physics takes over or the next jump loop begins. A separate
 * collider component passes its contacts to the cat and lets a free dog catch it.
 */
#include "world/animals/cats/MeoDieu.h"

#include "app/Utils.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "world/animals/DogHandler.h"

void MeoDieuHandler::OnLanding() {
    falling = false;
    SetColliderTrigger(false);
    StartTrigger(eAnimationTrigger::Land);
}

void MeoDieuHandler::OnRunning() {
    bLock = false;
}

void MeoDieuHandler::OnStartFly() {
    StartRoutine(StartFly());
}

// The body turns dynamic before the push, since a kinematic body does not respond to forces. A
// negative x scale gives +50, otherwise -50.
engine::Routine MeoDieuHandler::StartFly() {
    co_await engine::WaitForSeconds(2);
    if (engine::Rigidbody2D* rb = body()) {
        rb->SetIsKinematic(false);
        rb->AddForce({transform().localScale().x < 0 ? 50.0f : -50.0f, 0});
    }
    CatchUpWithPicture();
    if (engine::Animator* a = animator()) a->SetTrigger("Fall");
}

void MeoDieuHandler::JumpLoop() {
    CatchUpWithPicture();
    if (engine::Rigidbody2D* rb = body()) rb->SetIsKinematic(true);
    SetColliderTrigger(true);
}

void MeoDieuHandler::CatchUpWithPicture() {
    engine::SpriteRenderer* picture = meo.get();
    if (!picture) return;
    // Read the world position before moving the cat: a picture parented to it would be carried
    // along, and the saved spot would be lost.
    const engine::Vector3 at = picture->transform().position();
    transform().SetPosition(at);
    picture->transform().SetLocalPosition({});
}

void MeoDieuCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    MeoDieuHandler* cat = handler.get();
    if (!cat || !cat->InPlay()) return;
    cat->onTrigger(&other);
    auto* dog = other.gameObject().GetComponent<DogHandler>();
    // The dog must be in play and unlocked, so a dog busy with something else cannot catch the
    // cat.
    if (dog && dog->InPlay() && !dog->isLock()) cat->IsCatched(*dog);
}

void MeoDieuMotion::Setup(float gravity, int) {
    if (engine::Rigidbody2D* rb = body()) {
        rb->SetGravityScale(gravity);
        rb->SetIsKinematic(true);
    }
    SetFacing(Utils::rand().Next(0, 2) == 1);
}

void MeoDieuWings::OnEnable() {
    StartRoutine(Wait());
}

engine::Routine MeoDieuWings::Wait() {
    co_await engine::WaitForSeconds(2);
}
