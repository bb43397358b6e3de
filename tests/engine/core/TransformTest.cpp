/*
 * Checks how parent and child poses combine, what reparenting does to a world position, and
 * whether Euler angles survive a trip through a quaternion. The first two tests build objects in a
 * fresh TestWorld; the last needs no world.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldAndLocalThroughAParentChain) {
    TestWorld tw;
    auto& parent = tw.world().CreateGameObject("P");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = tw.world().CreateGameObject("C", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // The local point is scaled, then rotated, then moved: (1, 0, 0) doubles to (2, 0, 0), turns
    // to (0, 2, 0) and shifts by 10 in x.
    ExpectNear(child.transform().position(), {10, 2, 0});
    ExpectNear(child.transform().up(), {-1, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST(TransformTest, SetParentKeepsWorldPoseOnlyWhenAsked) {
    TestWorld tw;
    auto& parent = tw.world().CreateGameObject("P");
    parent.transform().SetPosition({5, 5, 0});
    auto& a = tw.world().CreateGameObject("A");
    a.transform().SetPosition({1, 1, 0});
    auto& b = tw.world().CreateGameObject("B");
    b.transform().SetPosition({1, 1, 0});
    a.transform().SetParent(&parent.transform(), true);
    b.transform().SetParent(&parent.transform(), false);
    // The first object keeps its world position, so its local one becomes (-4, -4, 0). The second
    // keeps local (1, 1, 0) and lands at 5 + 1 = 6.
    ExpectNear(a.transform().position(), {1, 1, 0});
    ExpectNear(b.transform().position(), {6, 6, 0});
    EXPECT_EQ(a.transform().GetSiblingIndex(), 0);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
    EXPECT_EQ(parent.transform().Find("A"), &a.transform());
}

TEST(TransformTest, EulerRoundTripsTable) {
    // Angles are compared number by number, so 270 must come back as 270, not as the equal turn
    // -90.
    const Vector3 cases[] = {{0, 0, 0},  {0, 0, 45}, {0, 0, 270},
                             {30, 0, 0}, {0, 60, 0}, {10, 20, 30}};
    for (const auto& e : cases) {
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        ExpectNear(back, e);
    }
}

}  // namespace
