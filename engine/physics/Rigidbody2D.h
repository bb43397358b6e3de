#pragma once
// A 2D body. Its colliders are the enabled Collider2Ds on its object and on children that have no
// nearer body. Settings made while the object is inactive are kept and applied on activation;
// velocities start from zero on each activation (pooled objects come back at rest).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Affine2.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

ENGINE_ENUM(RigidbodyType2D, int, Dynamic = 0, Kinematic = 1, Static = 2)
ENGINE_ENUM(ForceMode2D, int, Force = 0, Impulse = 1)

class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated makes no contacts and is invisible to queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // The body's pose in the plane (angle in degrees).
    Vector2 position() const;
    float rotation() const;

    // A force acts over the next fixed step; an impulse changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

  protected:
    void EngineEnable() override;
    void EngineDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    // Live state, owned by the physics world while the component is enabled.
    b2Body* body_ = nullptr;
    bool removing_ = false;
    Pose2 pose_;
    std::uint64_t syncedVersion_ = 0;
    std::vector<Ref<Collider2D>> attached_;
};

}  // namespace engine
