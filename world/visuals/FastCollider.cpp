/*
 * Tests segments and spheres against capsules by comparing squared distances with squared radii,
 * which avoids square roots. Each node keeps its capsule in the space of a transform and converts
 * the ends and radius to world space on every query, so moving the transform needs no update here.
 * The collider asks its nodes in list order and stops at the first hit.
 */
#include "world/visuals/FastCollider.h"

#include "framework/MathfEx.h"

// The starting capsule lies along the local x axis, with its ends 2 apart and a radius of 0.5.
void FastColliderNode::Init(const std::string& _name, engine::Transform* _transform) {
    name = _name;
    transform = engine::Ref<engine::Transform>(_transform);
    firstPt = {1, 0, 0};
    lastPt = {-1, 0, 0};
    radius = 0.5f;
}

engine::Vector3 FastColliderNode::MulVec3(const engine::Vector3& a, const engine::Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

engine::Vector3 FastColliderNode::ToWorld(const engine::Vector3& local) const {
    const engine::Transform* t = transform.get();
    if (!t) return local;
    // Scale comes first, then rotation, then position: with scale (2, 1, 1), no rotation and
    // position (5, 0, 0), local (1, 0, 0) becomes (7, 0, 0).
    return t->rotation() * MulVec3(local, t->lossyScale()) + t->position();
}

engine::Vector3 FastColliderNode::GetWorldFirstPt() const {
    return ToWorld(firstPt);
}

engine::Vector3 FastColliderNode::GetWorldLastPt() const {
    return ToWorld(lastPt);
}

engine::Vector3 FastColliderNode::GetWorldCenter() const {
    return ToWorld(firstPt + (lastPt - firstPt) * 0.5f);
}

float FastColliderNode::GetWorldRadius() const {
    const engine::Transform* t = transform.get();
    return t ? radius * t->lossyScale().x : radius;
}

bool FastColliderNode::IsLineSegmentIntersect(const engine::Vector3& start,
                                              const engine::Vector3& end,
                                              engine::Vector3& point) const {
    engine::Vector3 onAxis;
    const float sqr = GFramework::MathfEx::SqrDistanceSegmentToSegment(
        start, end, GetWorldFirstPt(), GetWorldLastPt(), point, onAxis);
    const float r = GetWorldRadius();
    // The comparison is strict, so a segment that just touches the surface does not hit.
    return sqr < r * r;
}

bool FastColliderNode::IsSphereOverlapped(const engine::Vector3& center, float _radius) const {
    int closest = 0;
    const float sqr = GFramework::MathfEx::SqrDistancePointToSegment(center, GetWorldFirstPt(),
                                                                     GetWorldLastPt(), closest);
    // A sphere overlaps when its centre is nearer to the axis than both radii together.
    const float r = GetWorldRadius() + _radius;
    return sqr < r * r;
}

bool FastCollider::IsLineSegmentIntersect(const engine::Vector3& start, const engine::Vector3& end,
                                          engine::Vector3& point) const {
    for (const FastColliderNode& node : colliderNodes) {
        // Without its transform a node would have its local points taken as world points, so it is
        // skipped.
        if (!node.transform) continue;
        if (node.IsLineSegmentIntersect(start, end, point)) return true;
    }
    // Nodes that were missed have written their nearest point here too, so it is reset.
    point = {0, 0, 0};
    return false;
}

bool FastCollider::IsSphereOverlapped(const engine::Vector3& center, float radius) const {
    for (const FastColliderNode& node : colliderNodes)
        if (node.transform && node.IsSphereOverlapped(center, radius)) return true;
    return false;
}
