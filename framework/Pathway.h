#pragma once
// Paths that map a distance along them to a point and a point to the distance along them.
#include <vector>

#include "engine/core/Math.h"

namespace GFramework {

class Pathway {
  public:
    virtual ~Pathway() = default;
    // The nearest point of the path to `point`, with the path's direction there and how far
    // outside the path's radius the point lies (negative: inside).
    virtual engine::Vector3 MapPointToPath(const engine::Vector3& point, engine::Vector3& tangent,
                                           float& outside) const = 0;
    virtual engine::Vector3 MapPathDistanceToPoint(float pathDistance) const = 0;
    virtual float MapPointToPathDistance(const engine::Vector3& point) const = 0;
    bool IsInsidePath(const engine::Vector3& point) const;
    float HowFarOutsidePath(const engine::Vector3& point) const;
};

// A path of straight segments through points, with a radius; closed when cyclic.
class PolylinePathway : public Pathway {
  public:
    PolylinePathway() = default;
    PolylinePathway(const std::vector<engine::Vector3>& points, float radius, bool cyclic);
    void Initialize(const std::vector<engine::Vector3>& points, float radius, bool cyclic);

    engine::Vector3 MapPointToPath(const engine::Vector3& point, engine::Vector3& tangent,
                                   float& outside) const override;
    // Distances wrap on a cyclic path and are held to the ends of an open one.
    engine::Vector3 MapPathDistanceToPoint(float pathDistance) const override;
    float MapPointToPathDistance(const engine::Vector3& point) const override;

    int pointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<engine::Vector3>& points() const { return points_; }
    // Per point: the length and unit direction of the segment that ends there (index 0 unused).
    const std::vector<float>& lengths() const { return lengths_; }
    const std::vector<engine::Vector3>& normals() const { return normals_; }
    float totalPathLength() const { return totalPathLength_; }
    float radius() const { return radius_; }
    bool cyclic() const { return cyclic_; }

  private:
    // Distance from the point to segment i (points i-1 to i), with the nearest point and how far
    // along the segment it lies.
    float PointToSegmentDistance(const engine::Vector3& point, int i, engine::Vector3& chosen,
                                 float& along) const;

    std::vector<engine::Vector3> points_;
    std::vector<float> lengths_;
    std::vector<engine::Vector3> normals_;
    float totalPathLength_ = 0;
    float radius_ = 0;
    bool cyclic_ = false;
};

}  // namespace GFramework
