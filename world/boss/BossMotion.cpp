/*
 * Turns a boss by changing the shared velocity, the facing and the body's velocity together.
 */
#include "world/boss/BossMotion.h"

#include "engine/physics/Rigidbody2D.h"

void BossMotion::RotateToMove(eMoveDirect direct) {
    const bool right = direct == eMoveDirect::Move_Right;
    shared() = right ? Velocity : Velocity * -1.0f;
    SetFacing(!right);
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity(shared());
}
