/*
 * Steers a walker toward weaker prey. A hunt step adds to a timer, turns the walker back near the
 * edges, rescans the field once the timer reaches timeFindGoal, then does the inherited crossing
 * step. A scan yields just a direction, so no target is kept between scans. The big-cat variant
 * changes velocity, shared() and facing together in one turn.
 */
#include "world/animals/HuntingAIMotion.h"

#include <cmath>

#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "world/animals/AnimalBaseHandler.h"

void HuntingAIMotion::OnRun() {
    if (isPlaying) HuntStep();
}

void HuntingAIMotion::OnUpdate() {
    engine::Log::Error("Vo tu day");
    HuntStep();
}

void HuntingAIMotion::HuntStep() {
    timeFindGoalRun += engine::Time::deltaTime();
    TurnBack(OffsetTurnBack);
    if (timeFindGoalRun >= timeFindGoal) {
        timeFindGoalRun = 0;
        SearchTarget();
    }
    CrossStep();
}

// Equal strength does not count as weaker. The distance limit of 12 spans the whole band between
// -6 and 6. From x = -2, prey at 1 and -4 lie 3 and 2 away, so the walker turns left.
void HuntingAIMotion::SearchTarget() {
    const float ownX = transform().localPosition().x;
    AnimalBaseHandler* target = nullptr;
    float best = 12;
    for (InBottleObject* o : ObjectPoolManager::GetListInBottle()) {
        if (o->type != eTypeObject::Animal) continue;
        auto* animal = dynamic_cast<AnimalBaseHandler*>(o);
        if (!animal || animal->isLock()) continue;
        const float x = animal->transform().localPosition().x;
        if (std::abs(x) >= 6 || animal->power >= power) continue;
        const float d = std::abs(x - ownX);
        if (d < best) {
            best = d;
            target = animal;
        }
    }
    if (!target) return;
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity({});
    RotateToMove(target->transform().localPosition().x - ownX > 0 ? eMoveDirect::Move_Right
                                                                  : eMoveDirect::Move_Left);
}

void HuntingAIMotion::TurnBack(float Offset) {
    // A positive Offset moves the turning point inward: with 1, the walker turns one unit before
    // kEdge.
    if (transform().position().x + Offset > kEdge) RotateToMove(eMoveDirect::Move_Left);
    if (transform().position().x - Offset < -kEdge) RotateToMove(eMoveDirect::Move_Right);
}

void HuntingBigCatAIMotion::RotateToMove(eMoveDirect direct) {
    engine::Rigidbody2D* rb = body();
    if (rb) {
        rb->Sleep();
        rb->SetVelocity({});
    }
    // Velocity.x gives just the magnitude: -2 with Move_Right becomes 2.
    const float speed = std::abs(Velocity.x);
    shared().x = direct == eMoveDirect::Move_Right ? speed : -speed;
    SetFacing(direct != eMoveDirect::Move_Right);
    if (rb) {
        rb->WakeUp();
        rb->SetVelocity(shared());
    }
}

void HuntingBigCatAIMotion::Play() {
    isPlaying = true;
    RotateToMove(FacingNegative() ? eMoveDirect::Move_Left : eMoveDirect::Move_Right);
}

void HuntingBigCatAIMotion::LookAt(engine::Transform& target) {
    SimpleAIMotion::LookAt(target);
    SetFacing(Velocity.x < 0);
}
