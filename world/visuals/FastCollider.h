#pragma once
// Capsule hit tests without the physics engine: a swipe or a ray against a few capsules, each
// a segment in a transform's space with a radius.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct FastColliderNode {
    engine::Ref<engine::Transform> transform;
    std::string name;
    engine::Vector3 firstPt;
    engine::Vector3 lastPt;
    float radius = 0;

    void Init(const std::string& name, engine::Transform* transform);
    engine::Vector3 GetWorldFirstPt() const;
    engine::Vector3 GetWorldLastPt() const;
    engine::Vector3 GetWorldCenter() const;
    // Only the x scale counts.
    float GetWorldRadius() const;
    static engine::Vector3 MulVec3(const engine::Vector3& a, const engine::Vector3& b);
    // `point` is always set: the point of the segment nearest the capsule's axis.
    bool IsLineSegmentIntersect(const engine::Vector3& start, const engine::Vector3& end,
                                engine::Vector3& point) const;
    bool IsSphereOverlapped(const engine::Vector3& center, float radius) const;

  private:
    engine::Vector3 ToWorld(const engine::Vector3& local) const;
};

class FastCollider : public engine::Behaviour {
  public:
    std::vector<FastColliderNode> colliderNodes;

    // The first node the segment passes through, in list order; (0, 0, 0) when none.
    bool IsLineSegmentIntersect(const engine::Vector3& start, const engine::Vector3& end,
                                engine::Vector3& point) const;
    bool IsSphereOverlapped(const engine::Vector3& center, float radius) const;
};
