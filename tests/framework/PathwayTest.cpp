/*
 * Checks the mapping between distance along a polyline and points in space, on an open path, a
 * closed loop and an empty path, with lengths that can be added by hand.
 */
#include "framework/Pathway.h"

#include <gtest/gtest.h>

using engine::Vector3;
using GFramework::PolylinePathway;

TEST(PolylinePathway, MapsDistancesAndPoints) {
    const PolylinePathway path({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, 1, false);
    EXPECT_FLOAT_EQ(path.totalPathLength(), 15);
    // Entry 2 is the direction of the segment that ends at point 2.
    EXPECT_EQ(path.normals()[2], Vector3(0, 1, 0));
    // 10 units use up the first segment and the other 2 go up the second.
    EXPECT_EQ(path.MapPathDistanceToPoint(12), Vector3(10, 2, 0));
    EXPECT_EQ(path.MapPathDistanceToPoint(-3), Vector3(0, 0, 0));
    EXPECT_EQ(path.MapPathDistanceToPoint(99), Vector3(10, 5, 0));
    EXPECT_FLOAT_EQ(path.MapPointToPathDistance({4, 3, 0}), 4);
    // The nearest point is (10, 3, 0), so the distance is 10 + 3.
    EXPECT_FLOAT_EQ(path.MapPointToPathDistance({12, 3, 0}), 13);

    Vector3 tangent;
    float outside = 0;
    EXPECT_EQ(path.MapPointToPath({4, 3, 0}, tangent, outside), Vector3(4, 0, 0));
    EXPECT_EQ(tangent, Vector3(1, 0, 0));
    // The point lies 3 from the path, less the radius of 1.
    EXPECT_FLOAT_EQ(outside, 2);
    EXPECT_TRUE(path.IsInsidePath({4, 0.5f, 0}));

    const PolylinePathway loop({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 1, true);
    // The closing side is 5 long, so 4 + 3 + 5 = 12 and distance 13 lands at 1.
    EXPECT_FLOAT_EQ(loop.totalPathLength(), 12);
    EXPECT_EQ(loop.MapPathDistanceToPoint(13), Vector3(1, 0, 0));  // wraps

    const PolylinePathway empty;
    EXPECT_EQ(empty.MapPathDistanceToPoint(1), Vector3());
}
