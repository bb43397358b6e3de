// Capsule nodes against segments and spheres, as a table of distances around the default
// capsule (x from -1 to 1, radius 0.5), plain and scaled.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "world/visuals/FastCollider.h"

namespace {

using engine::Vector3;

// Tests FastCollider's segment and sphere queries against one capsule node, first at its default
// size, then scaled, then moved and turned. The node takes its shape from the GameObject's
// transform at the time of the query, so changing the transform is enough and no node is set up
// again. A second test covers a collider with no nodes and a node without a transform.
TEST(FastColliderTest, SegmentsAndSpheresAgainstTheCapsule) {
    engine::TestWorld tw;
    auto& go = engine::GameObject::Create("Capsule");
    auto& collider = go.AddComponent<FastCollider>();
    FastColliderNode node;
    node.Init("body", &go.transform());
    // The list holds a copy, but the copy and the local node refer to the same transform, so both
    // follow the changes below.
    collider.colliderNodes.push_back(node);

    struct Segment {
        Vector3 from, to;
        bool hit;
        Vector3 point;
    } segments[] = {
        {{0, 2, 0}, {0, -2, 0}, true, {0, 0, 0}},
        {{0, 2, 0.6f}, {0, -2, 0.6f}, false, {0, 0, 0}},    // 0.6 off the axis
        {{0, 2, 0.4f}, {0, -2, 0.4f}, true, {0, 0, 0.4f}},  // inside the radius
        {{1.4f, 2, 0}, {1.4f, -2, 0}, true, {1.4f, 0, 0}},  // through the round end
        {{1.6f, 2, 0}, {1.6f, -2, 0}, false, {0, 0, 0}},    // past it
        {{0, 2, 0.5f}, {0, -2, 0.5f}, false, {0, 0, 0}},    // touching counts as a miss
        {{0, 2, 0}, {0, 0.6f, 0}, false, {0, 0, 0}},        // stops short
    };
    for (const Segment& s : segments) {
        // Starts at a value no case expects, so a miss has to reset the point to zero rather than
        // leave it alone.
        Vector3 point{9, 9, 9};
        EXPECT_EQ(collider.IsLineSegmentIntersect(s.from, s.to, point), s.hit)
            << s.from.x << "," << s.from.z;
        // The point of a hit lies on the segment where it is closest to the axis, not on the
        // capsule's surface: the line at z = 0.4 gives (0, 0, 0.4).
        EXPECT_NEAR((point - s.point).magnitude(), 0, 1e-5f) << s.from.x << "," << s.from.z;
    }
    // Both radii are 0.5, so centres must be less than 1 from the axis: 0.9 overlaps, exactly 1.0
    // does not. Past the end at x = 1, a centre at 1.9 is 0.9 away and one at 2.2 is 1.2 away.
    const struct {
        Vector3 center;
        float radius;
        bool overlaps;
    } spheres[] = {{{0, 1.1f, 0}, 0.5f, false},
                   {{0, 0.9f, 0}, 0.5f, true},
                   {{0, 1.0f, 0}, 0.5f, false},
                   {{2.2f, 0, 0}, 0.5f, false},
                   {{1.9f, 0, 0}, 0.5f, true}};
    for (const auto& s : spheres)
        EXPECT_EQ(collider.IsSphereOverlapped(s.center, s.radius), s.overlaps)
            << s.center.x << "," << s.center.y;

    // Scaled by (2, 1, 1): the axis spans -2..2 and the radius becomes 1.
    go.transform().SetLocalScale({2, 1, 1});
    EXPECT_NEAR((node.GetWorldFirstPt() - Vector3{2, 0, 0}).magnitude(), 0, 1e-6f);
    EXPECT_NEAR((node.GetWorldLastPt() - Vector3{-2, 0, 0}).magnitude(), 0, 1e-6f);
    // The radius doubles with the x scale although y and z stay at 1.
    EXPECT_FLOAT_EQ(node.GetWorldRadius(), 1);
    Vector3 point;
    // 0.9 from the axis would miss the plain radius of 0.5. The next line passes 0.9 beyond the
    // new end at x = 2.
    EXPECT_TRUE(collider.IsLineSegmentIntersect({0, 2, 0.9f}, {0, -2, 0.9f}, point));
    EXPECT_TRUE(collider.IsLineSegmentIntersect({2.9f, 2, 0}, {2.9f, -2, 0}, point));

    // Moved and turned a quarter about z: the axis now runs along y.
    go.transform().SetLocalScale({1, 1, 1});
    go.transform().SetPosition({5, 0, 0});
    go.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR((node.GetWorldCenter() - Vector3{5, 0, 0}).magnitude(), 0, 1e-5f);
    // The axis now runs from y = -1 to 1 at x = 5. A line at y = 0.9 crosses it; one at 1.6 passes
    // 0.6 above the end, outside the radius.
    EXPECT_TRUE(collider.IsLineSegmentIntersect({4, 0.9f, 0}, {6, 0.9f, 0}, point));
    EXPECT_FALSE(collider.IsLineSegmentIntersect({4, 1.6f, 0}, {6, 1.6f, 0}, point));
}

TEST(FastColliderTest, NoNodesOrNoTransformMeansNoHit) {
    engine::TestWorld tw;
    auto& collider = engine::GameObject::Create("Empty").AddComponent<FastCollider>();
    Vector3 point{1, 2, 3};
    EXPECT_FALSE(collider.IsLineSegmentIntersect({0, 2, 0}, {0, -2, 0}, point));
    EXPECT_EQ(point, Vector3(0, 0, 0));
    FastColliderNode orphan;
    // A node without a transform has no place in the world, so both queries pass over it and
    // report no hit.
    orphan.Init("orphan", nullptr);
    collider.colliderNodes.push_back(orphan);
    point = {1, 2, 3};
    EXPECT_FALSE(collider.IsLineSegmentIntersect({0, 2, 0}, {0, -2, 0}, point));
    EXPECT_EQ(point, Vector3(0, 0, 0));
    EXPECT_FALSE(collider.IsSphereOverlapped({0, 0, 0}, 1));
}

}  // namespace
