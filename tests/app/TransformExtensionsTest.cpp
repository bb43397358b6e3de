/*
 * Exercises the helpers that turn, search and map transforms, on objects placed by hand in a fresh
 * TestWorld. The expected angle is the direction to the target less a correction that depends on
 * which local axis counts as forward.
 */
#include "app/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Extensions::TransformExtensions;

TEST(TransformExtensions, ForwardDiffIsOnlyForUp) {
    struct Case {
        Vector2 forward;
        float diff;
    };
    // Just the exact up vector gets 90; a y of 0.999 already counts as another direction and gives
    // 0.
    for (const Case c : {Case{{0, 1}, 90}, Case{{1, 0}, 0}, Case{{0, -1}, 0}, Case{{0, 0.999f}, 0}})
        EXPECT_EQ(TransformExtensions::GetForwardDiffPoint(c.forward), c.diff) << c.forward.y;
}

TEST(TransformExtensions, LookAt2DTurnsAboutZ) {
    engine::TestWorld tw;
    Transform& t = GameObject::Create("Marker").transform();
    t.SetPosition({1, 1, 0});
    const Vector3 above(1, 5, 0);

    // The target is straight above, a direction of 90 degrees. Forward (1, 0) subtracts 0 and
    // leaves 90, while forward (0, 1) subtracts 90 and leaves no rotation.
    TransformExtensions::LookAt2D(t, above, {1, 0});
    EXPECT_NEAR(t.eulerAngles().z, 90, 1e-3);
    TransformExtensions::LookAt2D(t, above, {0, 1});
    EXPECT_EQ(t.rotation(), engine::Quaternion::identity());

    // Below: -90 degrees, reported in [0, 360).
    EXPECT_NEAR(TransformExtensions::LookAtAngle2D(t, {1, -3, 0}, {1, 0}), 270, 1e-3);
    Transform& target = GameObject::Create("Target").transform();
    // Seen from (1, 1) the offset is (-4, 0), so the angle is 180 degrees.
    target.SetPosition({-3, 1, 0});
    TransformExtensions::LookAt2D(t, target, {1, 0});
    EXPECT_NEAR(t.eulerAngles().z, 180, 1e-3);
}

TEST(TransformExtensions, NearestRangeAndNamedDescendants) {
    engine::TestWorld tw;
    auto place = [](const char* name, Vector3 p) -> Transform& {
        Transform& t = GameObject::Create(name).transform();
        t.SetPosition(p);
        return t;
    };
    Transform& self = place("Self", {0, 0, 0});
    Transform& a = place("A", {2, 0, 0});
    Transform& b = place("B", {0, -2, 0});  // same distance as A: A, the earlier, wins
    Transform& c = place("C", {0, 0, 3});   // differs only in z: x-y distance 0
    Transform& d = place("D", {5, 0, 0});

    EXPECT_EQ(TransformExtensions::GetClosestEnemy(self, {&a, &b, &d}), &a);
    EXPECT_EQ(TransformExtensions::GetClosestEnemy(self, {}), nullptr);
    // The limit is inclusive, as A and B lie at exactly 2. The result keeps the order of the
    // input, and D at 5 drops out.
    EXPECT_EQ(TransformExtensions::GetObjectListInRange(self, {&d, &a, &b, &c}, 2.0f),
              (std::vector<GameObject*>{&a.gameObject(), &b.gameObject(), &c.gameObject()}));

    GameObject& root = GameObject::Create("Hit");
    GameObject& mid = tw.world().CreateGameObject("Mid", &root.transform());
    GameObject& deep = tw.world().CreateGameObject("Hit", &mid.transform());
    mid.SetActive(false);
    // The search starts with the given transform itself and passes through the inactive Mid to
    // reach the deeper match.
    EXPECT_EQ(TransformExtensions::GetChilds(root.transform(), "Hit"),
              (std::vector<Transform*>{&root.transform(), &deep.transform()}));
}

TEST(TransformExtensions, WorldToCanvasMeasuresFromThePivot) {
    engine::TestWorld tw;
    GameObject& camObject = GameObject::Create("Main Camera");
    camObject.SetTag("MainCamera");
    camObject.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = camObject.AddComponent<engine::Camera>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::RectTransform>();
    canvas.SetSizeDelta({800, 600});

    // The origin is in the middle of the view, 10 in front of the camera, which gives the logged
    // viewport point and no offset from a central pivot.
    EXPECT_EQ(TransformExtensions::WorldToCanvasPosition(canvas, camera, {0, 0, 0}), Vector2(0, 0));
    EXPECT_EQ(tw.log().Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"(0.5, 0.5, 10.0)"}));

    // With the pivot in the lower left corner, viewport (1, 1) maps to the whole size, 1 * 800 by
    // 1 * 600.
    canvas.SetPivot({0, 0});
    const Vector3 corner = camera.ViewportToWorldPoint({1, 1, 10});
    EXPECT_EQ(TransformExtensions::WorldToCanvasPosition(canvas, camera, corner),
              Vector2(800, 600));
}
