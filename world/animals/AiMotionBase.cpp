/*
 * Gives motions their shared helpers and runs OnUpdate only while isPlaying is set.
 */
#include "world/animals/AiMotionBase.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

void AiMotionBase::OnRun() {
    if (isPlaying) OnUpdate();
}

engine::Rigidbody2D* AiMotionBase::body() const {
    return gameObject().GetComponent<engine::Rigidbody2D>();
}

engine::Vector2& AiMotionBase::shared() {
    if (AiMotionObject* o = aiMotionObj.get()) return o->velocity;
    return ownVelocity_;
}

bool AiMotionBase::FacingNegative() const {
    return transform().localScale().x < 0;
}

void AiMotionBase::SetFacing(bool negative) {
    engine::Vector3 s = transform().localScale();
    // Uses the magnitude, so repeated calls don't flip the object: -1.5 becomes 1.5 for false and
    // stays -1.5 for true.
    s.x = negative ? -std::abs(s.x) : std::abs(s.x);
    transform().SetLocalScale(s);
}
