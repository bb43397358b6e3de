#include "world/bottles/BottleBoxHandler.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

void BottleBoxHandler::onCrash(bool createInBottleObject, bool, eUseful) {
    if (isOpen) return;  // already opening: a slice or a blast does not crash it again
    BottleHanlder::onCrash(createInBottleObject, false, eUseful::Useful);
}

void BottleBoxHandler::OnDespawn() {
    // The crash ends in a despawn: the box stays on show and opens instead, and is parked
    // once, when the opening is over.
    if (crashing() && !isOpen) {
        isOpen = true;
        Hold(true);
        if (boxAnimator) boxAnimator->SetTrigger("Open");
        StartRoutine("ThrowBottle", ThrowBottle());
        return;
    }
    isOpen = false;
    Hold(false);
    BottleHanlder::OnDespawn();
}

void BottleBoxHandler::Hold(bool hold) {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    if (hold) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    body->SetIsKinematic(hold);
}

engine::Routine BottleBoxHandler::ThrowBottle() {
    co_await engine::WaitForSeconds(1.0);
    StartRoutine("EndOpening", EndOpening());
}

engine::Routine BottleBoxHandler::EndOpening() {
    co_await engine::WaitForSeconds(1.0);
    OnDespawn();
}
