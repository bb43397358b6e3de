/*
 * Keeps a body's settings in fields and mirrors them into a Box2D body while body_ is set. Setters
 * store first and forward second, so a value given without a body is not lost. Velocity and pose
 * getters prefer the live body and fall back to the stored field or the transform. Angles are
 * degrees on the outside and radians inside Box2D. Enabling and disabling hand the component to
 * PhysicsWorld, and changes that make Box2D recompute mass end in ApplyMass.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the shapes, so the authored mass has to be
    // written again.
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes: one asleep at scale 0 would keep
    // hanging in place after a change to 1.
    if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
    constexpr float kMinMass = 0.0001f;
    // The negated test also catches NaN, which fails every comparison: 0, -1 and NaN all become
    // 0.0001.
    if (!(mass >= kMinMass)) {
        Log::Warningf("Rigidbody2D on '{}': mass {} is not allowed, using {}", name(), mass,
                      kMinMass);
        mass = kMinMass;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // A change of fixed rotation also resets Box2D's mass data, which would drop the authored
    // mass.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

Vector2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    const Vector3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    // Box2D's angle accumulates over full turns, so a spinning body can report more than 360
    // degrees.
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().eulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not queued for the next activation.
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
    else
        body_->ApplyForceToCenter(engine::ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::EngineEnable() {
    gameObject().world().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody2D::EngineDisable() {
    // The lookup result is checked, so disabling does nothing when the world has no physics
    // service.
    if (auto* physics = gameObject().world().FindService<PhysicsWorld>())
        physics->RemoveBody(*this);
}

// The authored mass replaces the one Box2D derives from the shapes' areas; the inertia keeps
// the shapes' distribution.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // With shapes giving mass 4 and inertia 2, an authored mass of 1 gives a ratio of 0.25 and an
    // inertia of 0.5. A body whose shapes give no mass uses 1, which avoids dividing by zero.
    const float ratio = md.mass > 0 ? mass_ / md.mass : 1.0f;
    md.mass = mass_;
    md.I *= ratio;
    body_->SetMassData(&md);
}

}  // namespace engine
