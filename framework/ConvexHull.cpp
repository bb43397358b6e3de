#include "framework/ConvexHull.h"

#include <algorithm>
#include <cmath>

namespace GFramework {

namespace {
float AngleDegrees(const Point& from, const Point& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.1415927f;
}
}  // namespace

PointList ConvexHull::FindConvexPolygon(PointList& points) {
    if (points.empty()) return {};
    // Points less than a unit apart in x once compared as equal, which is no strict weak
    // order; exact x, stable, is one of the orders that comparison allowed.
    std::stable_sort(points.begin(), points.end(),
                     [](const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b) {
                         return a->x < b->x;
                     });
    const std::shared_ptr<Point>& first = points.front();
    const std::shared_ptr<Point>& last = points.back();
    const float deltaX = last->x - first->x;
    const float deltaY = last->y - first->y;
    const float denominator = deltaX * deltaX + deltaY * deltaY;

    PointList upper{first}, lower{first};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point& p = *points[i];
        const bool below =
            MinimumDistanceBetweenPointAndLine2D(*first, p, p, deltaX, deltaY, denominator);
        (below ? lower : upper).push_back(points[i]);
    }
    upper.push_back(last);
    lower.push_back(last);

    PointList hull = ConvexHullCore(upper, true);
    const PointList lowerChain = ConvexHullCore(lower, false);
    for (auto it = lowerChain.rbegin(); it != lowerChain.rend(); ++it)
        if (std::find(hull.begin(), hull.end(), *it) == hull.end()) hull.push_back(*it);
    // A single point sits in the upper chain twice (as first and last).
    hull.erase(std::unique(hull.begin(), hull.end()), hull.end());
    return hull;
}

PointList ConvexHull::ConvexHullCore(const PointList& points, bool isTop) {
    PointList result;
    for (const auto& p : points) {
        result.push_back(p);
        if (result.size() > 2 && !IsAngleConvex(result, isTop)) {
            result.erase(result.end() - 2);
            result = ConvexHullCore(result, isTop);  // a fresh pass over what is kept
        }
    }
    return result;
}

bool ConvexHull::IsAngleConvex(const PointList& points, bool isTop) {
    const Point& a = *points[points.size() - 3];
    const Point& b = *points[points.size() - 2];
    const Point& c = *points[points.size() - 1];
    const float a1 = AngleDegrees(a, b);
    const float a2 = AngleDegrees(b, c);
    return isTop ? a2 < a1 : a1 < a2;
}

bool ConvexHull::MinimumDistanceBetweenPointAndLine2D(const Point& P1, const Point& /*P2*/,
                                                      const Point& P3, float deltaX, float deltaY,
                                                      float denominator) {
    const float u = ((P3.x - P1.x) * deltaX + (P3.y - P1.y) * deltaY) / denominator;
    // A zero denominator gives NaN here, so every point then counts as on or above the line.
    return P1.y + u * deltaY - P3.y > 0.0f;
}

}  // namespace GFramework
