/*
 * Answers path queries from per-segment lengths and unit directions that Initialize computes in
 * advance. Entry i of those arrays describes the segment from point i-1 to point i, so the loops
 * start at 1. Point queries project onto each segment and keep the nearest result, while distance
 * queries walk the segments in order. The base class derives its inside and outside answers from
 * MapPointToPath.
 */
#include "framework/Pathway.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GFramework {

using engine::Vector3;

bool Pathway::IsInsidePath(const Vector3& point) const {
    Vector3 tangent;
    float outside = 0;
    MapPointToPath(point, tangent, outside);
    // A point exactly at the radius is not inside.
    return outside < 0;
}

float Pathway::HowFarOutsidePath(const Vector3& point) const {
    Vector3 tangent;
    float outside = 0;
    MapPointToPath(point, tangent, outside);
    return outside;
}

PolylinePathway::PolylinePathway(const std::vector<Vector3>& points, float radius, bool cyclic) {
    Initialize(points, radius, cyclic);
}

void PolylinePathway::Initialize(const std::vector<Vector3>& points, float radius, bool cyclic) {
    radius_ = radius;
    cyclic_ = cyclic && !points.empty();
    points_ = points;
    // Three points are stored as four, and pointCount() includes the repeated one.
    if (cyclic_) points_.push_back(points.front());  // the closing segment
    lengths_.assign(points_.size(), 0.0f);
    normals_.assign(points_.size(), Vector3());
    totalPathLength_ = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vector3 d = points_[i] - points_[i - 1];
        lengths_[i] = d.magnitude();
        // Repeated points give a zero-length segment; its zero direction avoids a division by zero
        // and makes projections land on its start.
        normals_[i] = lengths_[i] > 0 ? d / lengths_[i] : Vector3();
        totalPathLength_ += lengths_[i];
    }
}

float PolylinePathway::PointToSegmentDistance(const Vector3& point, int i, Vector3& chosen,
                                              float& along) const {
    const Vector3& start = points_[static_cast<std::size_t>(i - 1)];
    const float length = lengths_[static_cast<std::size_t>(i)];
    // The dot product with a unit direction is a distance along the segment, and the clamp keeps
    // it between the ends. On a segment from (0,0,0) to (10,0,0), the point (12,3,0) gives 12,
    // held to 10.
    along = std::clamp(Vector3::Dot(point - start, normals_[static_cast<std::size_t>(i)]), 0.0f,
                       length);
    chosen = start + normals_[static_cast<std::size_t>(i)] * along;
    return Vector3::Distance(chosen, point);
}

Vector3 PolylinePathway::MapPointToPath(const Vector3& point, Vector3& tangent,
                                        float& outside) const {
    if (points_.empty()) {
        tangent = {};
        // Infinity makes IsInsidePath false for an empty path.
        outside = std::numeric_limits<float>::infinity();
        return point;
    }
    float best = std::numeric_limits<float>::max();
    // With a single point the loop does not run, so that point is the answer, with a zero tangent.
    Vector3 onPath = points_.front();
    tangent = {};
    for (int i = 1; i < pointCount(); ++i) {
        Vector3 chosen;
        float along = 0;
        const float d = PointToSegmentDistance(point, i, chosen, along);
        // On a tie the earlier segment wins, which decides the tangent at a shared corner.
        if (d < best) {
            best = d;
            onPath = chosen;
            tangent = normals_[static_cast<std::size_t>(i)];
        }
    }
    outside = Vector3::Distance(onPath, point) - radius_;
    return onPath;
}

float PolylinePathway::MapPointToPathDistance(const Vector3& point) const {
    float best = std::numeric_limits<float>::max();
    float segmentStart = 0, result = 0;
    for (int i = 1; i < pointCount(); ++i) {
        Vector3 chosen;
        float along = 0;
        const float d = PointToSegmentDistance(point, i, chosen, along);
        if (d < best) {
            best = d;
            // With lengths 10 and 5, a nearest point 2 into the second segment gives 12.
            result = segmentStart + along;
        }
        segmentStart += lengths_[static_cast<std::size_t>(i)];
    }
    return result;
}

Vector3 PolylinePathway::MapPathDistanceToPoint(float pathDistance) const {
    if (points_.empty()) return {};
    float remaining = pathDistance;
    if (cyclic_ && totalPathLength_ > 0) {
        // fmod keeps the sign, so -3 on a path of length 10 stays -3 and becomes 7 below.
        remaining = std::fmod(pathDistance, totalPathLength_);
        if (remaining < 0) remaining += totalPathLength_;
    } else {
        // Written as a negation so that NaN also yields the first point.
        if (!(remaining > 0)) return points_.front();
        if (remaining >= totalPathLength_) return points_.back();
    }
    for (int i = 1; i < pointCount(); ++i) {
        const float length = lengths_[static_cast<std::size_t>(i)];
        if (remaining <= length)
            return points_[static_cast<std::size_t>(i - 1)] +
                   normals_[static_cast<std::size_t>(i)] * remaining;
        remaining -= length;
    }
    // Rounding in the subtractions can leave a small remainder past the last segment.
    return points_.back();
}

}  // namespace GFramework
