/*
 * Keeps 2D colliders in step with the physics world and turns their settings into shapes. Enabling
 * registers a collider, and from then on a setter that alters the outline also asks for a rebuild.
 * BuildShapes reads the members when it is called, so a value set before registration simply waits
 * in its member. Point and ray tests sync the collider first and then ask its fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shapes.h"

namespace engine {

PhysicsWorld* Collider2D::physics() const {
    return gameObject().world().FindService<PhysicsWorld>();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    // The outline stays the same, so the flag is switched on the existing fixtures without a
    // rebuild. With no fixtures, only the member records it.
    for (b2Fixture* f : fixtures_)
        f->SetSensor(trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // A negative slot_ means that the collider is not registered, so there is nothing to rebuild.
    if (PhysicsWorld* p = physics(); p && slot_ >= 0) p->Rebuild(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) {
    PhysicsWorld* p = physics();
    if (!p || slot_ < 0) return false;
    // Must come before the fixtures are read, or the test could use the shape from before a
    // transform change.
    p->SyncCollider(*this);
    const b2Vec2 q = ToB2(point);
    return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) {
        return f->GetBody()->IsEnabled() && f->TestPoint(q);
    });
}

bool Collider2D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    // A ray almost parallel to the plane would make the division below blow up.
    if (slot_ < 0 || std::fabs(ray.direction.z) < 1e-8f) return false;
    const float z = transform().position().z;
    // With the plane at z = 0, an origin at z = -10 and direction z of 1, t is 10. The point
    // reached there is then tested in 2D.
    const float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > maxDistance) return false;
    const Vector3 p = ray.GetPoint(t);
    if (!OverlapPoint({p.x, p.y})) return false;
    hit = RaycastHit{};
    hit.point = p;
    // The normal faces back against the ray, whichever side it comes from.
    hit.normal = {0, 0, ray.direction.z > 0 ? -1.0f : 1.0f};
    hit.distance = t;
    hit.collider2D = this;
    return true;
}

void Collider2D::EngineEnable() {
    gameObject().world().Service<PhysicsWorld>().AddCollider(*this);
    Behaviour::EngineEnable();
}

void Collider2D::EngineDisable() {
    if (PhysicsWorld* p = physics()) p->RemoveCollider(*this);
    Behaviour::EngineDisable();
}

void Collider2D::EngineParentChanged() {
    PhysicsWorld* p = physics();
    if (!p || slot_ < 0) return;
    p->LayerChanged(*this);
    // Under a new parent a different Rigidbody2D may be the nearest one above, so the attachment
    // has to be worked out again.
    p->Reattach(*this);
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& xf, ShapeList& out) const {
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    // Counter-clockwise for positive sizes. A mirroring map or a single negative size reverses the
    // order, so AddConvex is given either winding.
    const Vector2 corners[4] = {xf.Apply({-hx, -hy}), xf.Apply({hx, -hy}), xf.Apply({hx, hy}),
                                xf.Apply({-hx, hy})};
    out.AddConvex(corners, 4);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& xf, ShapeList& out) const {
    // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale (2,
    // 3) becomes 1.5.
    const float scale = std::max(xf.c0.magnitude(), xf.c1.magnitude());
    out.AddCircle(xf.t, radius_ * scale);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

// Two end circles and the box between them, in the scaled frame of the transform.
void CapsuleCollider2D::BuildShapes(const Affine2& xf, ShapeList& out) const {
    const float sx = xf.c0.magnitude(), sy = xf.c1.magnitude();
    // A zero scale on either axis leaves no direction to divide out, and the capsule adds no
    // shape.
    if (sx <= 0 || sy <= 0) return;
    const Vector2 u = xf.c0 / sx, v = xf.c1 / sy;
    const float w = std::fabs(size_.x) * sx, h = std::fabs(size_.y) * sy;
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const Vector2 along = vertical ? v : u, across = vertical ? u : v;
    const float length = vertical ? h : w, thickness = vertical ? w : h;
    const float r = thickness * 0.5f;
    // Distance from the centre to each end circle. The default 0.5 by 1 vertical capsule has r =
    // 0.25 and half = 0.25, so its total length is 1. If the thickness exceeds the length, half is
    // clamped to 0.
    const float half = std::max(0.0f, length * 0.5f - r);
    out.AddCircle(xf.t + along * half, r);
    // One circle is then the whole shape; going on would add it twice, along with a box of no
    // length.
    if (half <= 0) return;
    out.AddCircle(xf.t - along * half, r);
    const Vector2 corners[4] = {xf.t - along * half - across * r, xf.t + along * half - across * r,
                                xf.t + along * half + across * r, xf.t - along * half + across * r};
    out.AddConvex(corners, 4);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2& xf, ShapeList& out) const {
    std::vector<Vector2> mapped;
    mapped.reserve(points_.size());
    for (const Vector2& p : points_)
        mapped.push_back(xf.Apply(p));
    out.AddOutline(mapped);
}

}  // namespace engine
