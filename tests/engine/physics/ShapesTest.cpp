/*
 * Checks that colliders cover the area their settings and transforms call for, and that overlap
 * and ray queries find the right ones. Shapes are mostly probed from outside, by asking whether a
 * point is covered, so the tests do not depend on how a shape is stored. Many queries run directly
 * after a change with no step between, which means that queries have to pick up pending transform
 * changes themselves. The triangulation is tested on its own, without a world.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Shapes.h"

using namespace engine;

namespace {
// The tiny radius makes the circle act as a point. Test points must stay further than 0.001 from
// an edge, or they count as covered from just outside it.
bool Hits(Vector2 p) {
    return !Physics2D::OverlapCircleAll(p, 0.001f).empty();
}
}  // namespace

// Each case: a collider under some transform, points that must be inside and outside.
struct ScaleCase {
    const char* name;
    Vector3 scale;
    Vector3 parentScale;
    float angle;
    Vector2 offset;
    std::vector<Vector2> inside, outside;
};

class ColliderScaleTest : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ColliderScaleTest, BoxFollowsTheTransform) {
    const ScaleCase& c = GetParam();
    auto& parent = Make("Parent", {0, 0, 0});
    parent.transform().SetLocalScale(c.parentScale);
    auto& go = Make("Box", {0, 0, 0});
    go.transform().SetParent(&parent.transform(), false);
    go.transform().SetLocalScale(c.scale);
    go.transform().SetLocalEulerAngles({0, 0, c.angle});
    auto& box = Box(go, {1, 1});
    // In the negative case the offset is scaled too: 0.5 * -2 = -1, so the box, 2 wide, covers x
    // from -2 to 0. That puts -1.9 inside and 0.1 outside.
    box.SetOffset(c.offset);
    for (Vector2 p : c.inside)
        EXPECT_TRUE(Hits(p)) << c.name << " inside " << p.x << "," << p.y;
    for (Vector2 p : c.outside)
        EXPECT_FALSE(Hits(p)) << c.name << " outside " << p.x << "," << p.y;
}

// The points sit just either side of the expected edge. A parent scale of 0.8 gives a half width
// of 0.4, between 0.35 and 0.45, and the 2 by 1 box turned by 90 degrees reaches 1 along y but
// only 0.5 along x. At zero scale nothing is left to hit, not even the centre, so that case has no
// inside points.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ColliderScaleTest,
    ::testing::Values(
        ScaleCase{"Unit", {1, 1, 1}, {1, 1, 1}, 0, {}, {{0.4f, 0.4f}}, {{0.6f, 0}, {0, 0.6f}}},
        ScaleCase{"Doubled", {2, 2, 1}, {1, 1, 1}, 0, {}, {{0.9f, 0.9f}}, {{1.1f, 0}}},
        ScaleCase{"Wide", {3, 1, 1}, {1, 1, 1}, 0, {}, {{1.4f, 0}}, {{0, 0.6f}, {1.6f, 0}}},
        ScaleCase{"NegativeFacing", {-2, 1, 1}, {1, 1, 1}, 0, {0.5f, 0}, {{-1.9f, 0}}, {{0.1f, 0}}},
        ScaleCase{"ScaledParent", {1, 1, 1}, {0.8f, 0.8f, 1}, 0, {}, {{0.35f, 0}}, {{0.45f, 0}}},
        ScaleCase{"Rotated", {2, 1, 1}, {1, 1, 1}, 90, {}, {{0, 0.9f}}, {{0.9f, 0}}},
        ScaleCase{"ZeroScale", {0, 0, 1}, {1, 1, 1}, 0, {}, {}, {{0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ScalingATransformLaterRescalesItsCollider) {
    auto& go = Make("Bottle", {0, 0, 0});
    Box(go, {1, 1});
    Body(go).SetGravityScale(0);
    EXPECT_FALSE(Hits({0.7f, 0}));
    // No step follows the change. The half width goes from 0.5 to 1 here and to 0.4 below.
    go.transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(Hits({0.7f, 0}));
    go.transform().SetLocalScale({0.8f, 0.8f, 1});
    EXPECT_FALSE(Hits({0.45f, 0}));
    EXPECT_TRUE(Hits({0.35f, 0}));
}

TEST_F(PhysicsTest, ShapeKindsCoverTheirOutlines) {
    auto& circle = Make("Circle", {0, 0, 0});
    circle.AddComponent<CircleCollider2D>().SetRadius(1);
    // The radius becomes 1 * 2 = 2 in every direction; the 0.5 in y does not flatten it.
    circle.transform().SetLocalScale({2, 0.5f, 1});  // a circle takes the larger scale

    auto& capsule = Make("Capsule", {10, 0, 0});
    auto& cap = capsule.AddComponent<CapsuleCollider2D>();
    // The end caps have radius 0.5 and are centred 1 above and below the middle. The point (10.45,
    // 1.45) is about 0.64 from the upper centre, outside the cap though inside the 1 by 3
    // rectangle.
    cap.SetSize({1, 3});

    auto& poly = Make("Poly", {20, 0, 0});
    // An L shape: concave, so it is cut into triangles.
    poly.AddComponent<PolygonCollider2D>().SetPoints(
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    EXPECT_TRUE(Hits({1.9f, 0}));
    EXPECT_FALSE(Hits({2.1f, 0}));
    EXPECT_TRUE(Hits({10, 1.4f}));        // inside the end cap
    EXPECT_FALSE(Hits({10.45f, 1.45f}));  // outside the rounded corner
    EXPECT_TRUE(Hits({10.45f, 0}));
    EXPECT_TRUE(Hits({20.5f, 1.5f}));
    EXPECT_TRUE(Hits({21.5f, 0.5f}));
    EXPECT_FALSE(Hits({21.5f, 1.5f}));  // the notch
}

TEST(Triangulate, CutsConvexAndConcaveOutlinesIntoTheirArea) {
    struct Case {
        std::vector<Vector2> points;
        float area;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1},  // clockwise
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 10},
    };
    for (const Case& c : cases) {
        const std::vector<int> tris = Triangulate(c.points);
        // A simple outline of n points is cut into n - 2 triangles with three indices each, so the
        // L shape with six points gives twelve indices.
        ASSERT_EQ(tris.size(), (c.points.size() - 2) * 3);
        float area = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector2 a = c.points[tris[i]], b = c.points[tris[i + 1]],
                          d = c.points[tris[i + 2]];
            // Half the cross product of two edges is a triangle's area. The absolute value makes
            // the result independent of the winding, which the clockwise case needs.
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
        }
        // The last outline is a 4 by 4 square less a notch 4 wide and 3 deep: 16 - 6 = 10. A
        // triangle laid across the notch would push the sum above that.
        EXPECT_NEAR(area, c.area, 1e-4f);
    }
}

TEST_F(PhysicsTest, ChildColliderJoinsTheNearestAncestorBody) {
    auto& cat = Make("Cat", {0, 5, 0});
    auto& rb = Body(cat);
    rb.SetGravityScale(0);
    auto& paw = Make("Paw", {0, 0, 0});
    paw.transform().SetParent(&cat.transform(), false);
    paw.transform().SetLocalPosition({1, 0, 0});
    auto& pawCollider = Box(paw, {0.5f, 0.5f}, true);
    // The paw has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(pawCollider.attachedRigidbody(), &rb);

    rb.SetVelocity({0, -1});
    // One second at -1 takes the cat from 5 to 4. The paw's collider has to travel with it and
    // leave nothing at the old place.
    Fixed(50);
    EXPECT_NEAR(paw.transform().position().y, 4.0f, 1e-3f);
    EXPECT_TRUE(Hits({1, 4}));
    EXPECT_FALSE(Hits({1, 5}));

    // Without the body the collider stands as static geometry where it is.
    tw.world().DestroyImmediate(rb);
    EXPECT_EQ(pawCollider.attachedRigidbody(), nullptr);
    EXPECT_TRUE(Hits({1, 4}));
    // A body added later adopts it again.
    auto& rb2 = Body(cat);
    EXPECT_EQ(pawCollider.attachedRigidbody(), &rb2);
}

TEST_F(PhysicsTest, OverlapCircleAllFindsATriggerByLayerAndNotABodyOnAnotherLayer) {
    // Registered so that the layers can be looked up by name; the fixture's TearDown clears the
    // names again.
    LayerMask::SetLayerName(12, "Bottle_0");
    LayerMask::SetLayerName(13, "InBottle_0");
    auto& bottle = Make("Bottle", {0, 0, 0});
    bottle.SetLayer(LayerMask::NameToLayer("Bottle_0"));
    Box(bottle, {1, 1}, true);
    // Two colliders on one object count once.
    bottle.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    auto& dog = Make("Dog", {0.3f, 0, 0});
    dog.SetLayer(13);
    Box(dog, {1, 1});
    Body(dog).SetGravityScale(0);

    const auto found =
        Physics2D::OverlapCircleAll({0.2f, 0}, 0.25f, LayerMask::GetMask({"Bottle_0"}));
    ASSERT_EQ(found.size(), 2u);  // the box and the circle of the bottle
    EXPECT_EQ(&found[0]->gameObject(), &bottle);
    EXPECT_EQ(&found[1]->gameObject(), &bottle);
    // Without a mask the dog's box joins the two colliders of the bottle.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.2f, 0}, 0.25f).size(), 3u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({3, 0}, 0.25f).empty());
    // A caller-kept list gets the same answer in the same order, its old contents replaced.
    std::vector<Collider2D*> kept{nullptr};
    Physics2D::OverlapCircleAll({0.2f, 0}, 0.25f, kept);
    EXPECT_EQ(kept, Physics2D::OverlapCircleAll({0.2f, 0}, 0.25f));
    Physics2D::OverlapCircleAll({3, 0}, 0.25f, kept);
    EXPECT_TRUE(kept.empty());
    // An unknown name adds no bit to the mask and leaves a warning in the log, so the known layer
    // still works.
    EXPECT_EQ(LayerMask::GetMask({"Bottle_0", "NoSuchLayer"}), 1 << 12);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "NoSuchLayer"));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMask) {
    auto& near = Make("Near", {3, 0, 0});
    Box(near, {1, 1});
    auto& far = Make("Far", {6, 0, 0});
    Box(far, {1, 1});
    auto& ignored = Make("Ignored", {1.5f, 0, 0});
    // Layer 2 is left out of the default mask. This box is the closest to the origin, so any cast
    // that took it in would report it first.
    ignored.SetLayer(2);
    Box(ignored, {1, 1});

    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    // The near box is centred at 3 and 1 wide, so its face is at 2.5, and the normal points back
    // towards the origin of the ray.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    // Asking for all layers brings the ignored box back as the third hit.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, Physics2D::AllLayers).size(), 3u);
    // A limit of 2 ends short of the face at 2.5. The ignored box lies within reach but is still
    // masked out.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    // A direction of zero length gives no hit instead of an undefined ray.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}
