#pragma once
// 3D colliders: only ray casts use them (the touch surface, picking). No 3D simulation.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The nearest hit within maxDistance; a disabled collider is never hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  protected:
    Collider() = default;
    virtual bool Intersect(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    void EngineEnable() override;
    void EngineDisable() override;

  private:
    bool isTrigger_ = false;
};

// A box in the object's local space; it follows the transform's position, rotation and scale.
class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; }

  protected:
    bool Intersect(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
