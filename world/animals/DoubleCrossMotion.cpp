/*
 * Walks an animal back and forth across the field. Each step checks the edges first and then runs
 * the SimpleAIMotion update, and a turn goes through Move, which sets shared velocity, facing and
 * body together.
 */
#include "world/animals/DoubleCrossMotion.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

void DoubleCrossMotion::OnRun() {
    if (isPlaying) TurnBack(OffsetTurnBack);
}

void DoubleCrossMotion::OnUpdate() {
    engine::Log::Error("Vo tu day");
    CrossStep();
}

void DoubleCrossMotion::CrossStep() {
    TurnBack(OffsetTurnBack);
    SimpleAIMotion::OnUpdate();
}

void DoubleCrossMotion::RandomDirect() {
    SetFacing(!(Velocity.x < 0));
    shared() = Velocity;
}

void DoubleCrossMotion::Move(eMoveDirect direct) {
    if (direct == eMoveDirect::Move_Right) {
        shared() = Velocity;
        SetFacing(true);
    } else {
        shared() = -Velocity;
        SetFacing(false);
    }
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity(shared());
}

void DoubleCrossMotion::RotateToMove(eMoveDirect direct) {
    Move(direct);
}

void DoubleCrossMotion::Play() {
    isPlaying = true;
    Move(FacingNegative() ? eMoveDirect::Move_Right : eMoveDirect::Move_Left);
}

void DoubleCrossMotion::TurnBack(float Offset) {
    if (!isTurnBack) return;
    // With the default offset of 5 the animal turns left from x = 1 on, as 1 + 5 reaches the edge
    // at 6, and turns right from x = -1.
    if (transform().position().x + Offset >= kEdge) RotateToMove(eMoveDirect::Move_Left);
    if (transform().position().x - Offset <= -kEdge) RotateToMove(eMoveDirect::Move_Right);
}
