/*
 * Adds the blast to a bottle's crash: the base crash runs first, then the bomb or minus-bomb
 * effect and a flash.
 */
#include "world/bottles/BottleBoomHandler.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/bottles/ObjectRotate.h"
#include "world/bottles/PlayLinks.h"

void BottleBoomHandler::Init() {
    BottleHanlder::Init();
    type = eTypeObject::Boom;
    if (gameObject().name() == kMinusBombInstance) bottleType = BottleType::MinusBomb;
    rotate = GetComponent<ObjectRotate>();
}

void BottleBoomHandler::onCrash(bool createInBottleObject, bool, eUseful) {
    // Tested before the base crash, which can park the bomb; a bomb already parked must not blast
    // again.
    if (!gameObject().activeInHierarchy()) return;
    BottleHanlder::onCrash(createInBottleObject, false, eUseful::Useful);
    // A crash that creates no carried object ends without a blast.
    if (!createInBottleObject) return;
    if (bottleType == BottleType::MinusBomb)
        PlayLinks::MinusBomb();
    else
        PlayLinks::Bomb();
    PlayLinks::Flash();
}

void BottleBoomHandler::OnCollision(engine::Collider2D& col) {
    if (isSticky && col.gameObject().name() == "StickyArea") StartRoutine("Sticky", Sticky());
}

void BottleBoomHandler::OnDespawn() {
    if (rb) {
        rb->SetFreezeRotation(false);
        rb->SetIsKinematic(true);
    }
    if (rotate) rotate->Stop();
    BottleHanlder::OnDespawn();
}
