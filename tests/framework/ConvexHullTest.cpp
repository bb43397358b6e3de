/*
 * Runs ConvexHull on small point sets and checks which points remain and in which direction they
 * run. Points are held by shared pointer, and the hull hands back the caller's own points, so
 * membership is tested by pointer. The call also reorders the list it is given.
 */
#include "framework/ConvexHull.h"

#include <gtest/gtest.h>

#include <algorithm>

using GFramework::ConvexHull;
using GFramework::Point;
using GFramework::PointList;

namespace {
PointList Make(std::initializer_list<std::pair<float, float>> xy) {
    PointList out;
    for (const auto& [x, y] : xy)
        out.push_back(std::make_shared<Point>(x, y));
    return out;
}
// Compares pointers, so an equal point at another address does not count.
bool Has(const PointList& list, const std::shared_ptr<Point>& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

TEST(ConvexHull, SquareDropsItsCentreAndRunsClockwise) {
    PointList pts = Make({{5, 5}, {0, 10}, {10, 0}, {0, 0}, {10, 10}});
    // Kept by pointer before the call, because sorting moves the points to other positions in the
    // list.
    const auto centre = pts[0];
    const PointList hull = ConvexHull::FindConvexPolygon(pts);
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_FALSE(Has(hull, centre));
    for (const auto& p : pts) {
        if (p != centre) {
            EXPECT_TRUE(Has(hull, p));
        }
    }
    // Sorted in place by x.
    EXPECT_TRUE(
        std::is_sorted(pts.begin(), pts.end(), [](auto& a, auto& b) { return a->x < b->x; }));
    // Clockwise: the signed area is negative in a y-up frame.
    float area = 0;
    // The shoelace sum gives twice the signed area, and the modulo closes the polygon from the
    // last point back to the first. This square gives -200 when run clockwise and 200 the other
    // way.
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point& a = *hull[i];
        const Point& b = *hull[(i + 1) % hull.size()];
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_LT(area, 0);
}

TEST(ConvexHull, EdgeSets) {
    PointList line = Make({{0, 0}, {5, 5}, {10, 10}});
    // Of points on one line just the two ends remain.
    const PointList onLine = ConvexHull::FindConvexPolygon(line);
    ASSERT_EQ(onLine.size(), 2u);
    EXPECT_EQ(onLine[0]->x, 0);
    EXPECT_EQ(onLine[1]->x, 10);

    PointList one = Make({{3, 4}});
    EXPECT_EQ(ConvexHull::FindConvexPolygon(one), one);

    PointList none;
    EXPECT_TRUE(ConvexHull::FindConvexPolygon(none).empty());

    // First and last coincide: everything counts as upper, nothing crashes.
    PointList same = Make({{1, 1}, {1, 5}, {1, 1}});
    EXPECT_FALSE(ConvexHull::FindConvexPolygon(same).empty());

    PointList close = Make({{0.5f, 0}, {0, 1}, {3, 0}});
    // The x values 0 and 0.5 differ by less than one, and still all three corners must remain.
    EXPECT_EQ(ConvexHull::FindConvexPolygon(close).size(), 3u);
}
