/*
 * Walks an animal at constant velocity. Setup makes the body kinematic and may pick a side, Play
 * hands shared() to the body, and OnUpdate hands it over again when the body has come to rest.
 * Changes of direction go through Velocity and are then copied to shared().
 */
#include "world/animals/SimpleAIMotion.h"

#include <cmath>

#include "app/Utils.h"
#include "engine/physics/Rigidbody2D.h"

void SimpleAIMotion::Setup(float gravity, int direction) {
    if (engine::Rigidbody2D* rb = body()) {
        rb->SetGravityScale(gravity);
        rb->SetIsKinematic(true);
    }
    if (direction == 0) RandomDirect();
}

void SimpleAIMotion::RandomDirect() {
    if (Utils::rand().Next(0, 2) == 1) Velocity.x = -Velocity.x;
    SetFacing(Velocity.x < 0);
    shared() = Velocity;
}

void SimpleAIMotion::Play() {
    isPlaying = true;
    SetFacing(!(shared().x > 0));
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity(shared());
}

void SimpleAIMotion::Stop() {
    isPlaying = false;
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity({});
}

void SimpleAIMotion::OnUpdate() {
    engine::Rigidbody2D* rb = body();
    if (!rb) return;
    const engine::Vector2 v = rb->velocity();
    // Both axes must be exactly zero; a body still moving on either axis keeps its velocity.
    if (v.x == 0 && v.y == 0) rb->SetVelocity(shared());
}

void SimpleAIMotion::LookAt(engine::Transform& target) {
    const engine::Vector3 own = transform().localScale();
    const bool onLeft = transform().position().x - target.position().x >= 0;
    // Equal x counts as left. From x = 3 with a target at 1, a speed of 2 becomes -2.
    Velocity.x = onLeft ? -std::abs(Velocity.x) : std::abs(Velocity.x);
    const float sx = onLeft ? -std::abs(own.x) : std::abs(own.x);
    target.SetLocalScale({sx, own.y, own.z});
    shared() = Velocity;
}
