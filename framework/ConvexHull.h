#pragma once
// The convex polygon around a set of 2D points: upper and lower chains split by the line from
// the leftmost to the rightmost point. Meant for small sets: every removal restarts the pass.
#include <memory>
#include <vector>

#include "framework/Point.h"

namespace GFramework {

using PointList = std::vector<std::shared_ptr<Point>>;

class ConvexHull {
  public:
    ConvexHull() = delete;

    // Clockwise in a y-up frame: the upper chain left to right, then the lower chain back; each
    // point object once. Sorts `points` by x in place. An empty list gives an empty hull.
    static PointList FindConvexPolygon(PointList& points);
    static PointList ConvexHullCore(const PointList& points, bool isTop);
    // The turn test on the last three points (the list holds at least three).
    static bool IsAngleConvex(const PointList& points, bool isTop);
    // Whether P3 lies below the line through P1 with direction (deltaX, deltaY); P2 is unused.
    static bool MinimumDistanceBetweenPointAndLine2D(const Point& P1, const Point& P2,
                                                     const Point& P3, float deltaX, float deltaY,
                                                     float denominator);
};

}  // namespace GFramework
