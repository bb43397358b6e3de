#pragma once
// 2D colliders. A collider attaches to the nearest enabled Rigidbody2D on its object or above it,
// or else stands as static geometry. Its shape follows the transform (scale, negative scale,
// rotation, offset within the body). Contact callbacks go to every behaviour of its object.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Ray.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct ShapeList;

class Collider2D : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // The body it is attached to, or null for static geometry.
    Rigidbody2D* attachedRigidbody() const { return attached_.get(); }

    // Whether the point (world plane) is inside the collider.
    bool OverlapPoint(Vector2 point);
    // A 3D ray against the collider's plane (its transform's world z).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

  protected:
    Collider2D() = default;
    // The outline in collider-local units (offset applied by the caller) mapped through `xf`.
    virtual void BuildShapes(const Affine2& xf, ShapeList& out) const = 0;
    // Subclasses call this when their size or outline changes.
    void ShapeChanged();
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineParentChanged() override;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    PhysicsWorld* physics() const;

    bool isTrigger_ = false;
    Vector2 offset_;
    // Live state, kept by the physics world while registered.
    int slot_ = -1;
    std::uint64_t id_ = 0;
    int layer_ = 0;
    Ref<Rigidbody2D> attached_;
    b2Body* ownBody_ = nullptr;  // static geometry: a body of its own
    std::vector<b2Fixture*> fixtures_;
    Affine2 shapeXf_;
    std::uint64_t syncedVersion_ = 0;
    // The object's behaviours, kept while its component list is unchanged (contacts come
    // every step and a type check per component per contact adds up).
    std::vector<Ref<Component>> seenComponents_;
    std::shared_ptr<const std::vector<Ref<Behaviour>>> receivers_;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  protected:
    void BuildShapes(const Affine2& xf, ShapeList& out) const override;

  private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(const Affine2& xf, ShapeList& out) const override;

  private:
    float radius_ = 0.5f;
};

ENGINE_ENUM(CapsuleDirection2D, int, Vertical = 0, Horizontal = 1)

class CapsuleCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

  protected:
    void BuildShapes(const Affine2& xf, ShapeList& out) const override;

  private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// A simple outline, convex or not (concave ones are cut into triangles).
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void BuildShapes(const Affine2& xf, ShapeList& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
