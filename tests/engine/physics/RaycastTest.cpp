/*
 * Checks the camera's mapping between screen, viewport and world points, and the rays it casts
 * into 3D and 2D colliders. The fixture places one tagged orthographic camera at z = -10, looking
 * along +z at a 1280 by 720 screen, and the expected numbers all follow from that setup. Tests
 * usually turn a world point into a screen point and then into a ray, so an error in the mapping
 * shows up in the hits as well.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using namespace engine;

class CameraRayTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The 16:9 shape fixes the width of the view: a half height of 5 gives a half width of 5 *
        // 16 / 9 = 80/9.
        Screen::SetSize(1280, 720);
        auto& go = Make("Main Camera", {0, 0, -10});
        go.SetTag("MainCamera");
        cam = &go.AddComponent<Camera>();
    }
    Camera* cam = nullptr;
};

TEST_F(CameraRayTest, MainCameraIsTheEnabledOneTaggedMain) {
    auto& other = Make("UICamera", {0, 0, -10});
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    // With the tagged camera off there is no main camera at all; the untagged one does not step
    // in.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraRayTest, ScreenAndWorldPointsMapBothWays) {
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // Size 5 at 16:9: the view spans x in [-8.889, 8.889], y in [-5, 5]; z is depth from the
    // camera.
    const Case cases[] = {{{640, 360, 10}, {0, 0, 0}},
                          {{0, 0, 10}, {-80.0f / 9.0f, -5, 0}},
                          {{1280, 720, 5}, {80.0f / 9.0f, 5, -5}},
                          {{960, 540, 10}, {40.0f / 9.0f, 2.5f, 0}}};
    // Pixel 960 lies halfway between the centre and the right edge, so x is half of 80/9, which is
    // 40/9; pixel 540 gives 2.5 likewise. Depth 10 from a camera at -10 is world z = 0.
    for (const Case& c : cases) {
        const Vector3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    // Viewport coordinates run from 0 to 1 across the view: x is (40/9 + 80/9) / (160/9) = 0.75
    // and y is (-2.5 + 5) / 10 = 0.25.
    const Vector3 v = cam->WorldToViewportPoint({40.0f / 9.0f, -2.5f, 0});
    EXPECT_NEAR(v.x, 0.75f, 1e-5f);
    EXPECT_NEAR(v.y, 0.25f, 1e-5f);

    // A zoom and a roll (camera shake) move the mapping with them.
    cam->SetOrthographicSize(2.5f);
    cam->transform().SetPosition({1, 1, -10});
    cam->transform().SetEulerAngles({0, 0, 90});
    const Vector3 w = cam->ScreenToWorldPoint({640, 720, 10});  // top centre of the screen
    // The top centre is 2.5 above the camera in its own frame. A roll of 90 degrees turns that up
    // direction into -x, which gives 1 - 2.5 while y stays at 1.
    EXPECT_NEAR(w.x, 1 - 2.5f, 1e-4f);
    EXPECT_NEAR(w.y, 1, 1e-4f);
}

TEST_F(CameraRayTest, RayFromAScreenPointHitsTheBoxColliderUnderIt) {
    auto& surface = Make("TouchSurface", {2, 1, 0});
    surface.SetLayer(9);
    auto& box = surface.AddComponent<BoxCollider>();
    box.SetSize({2, 2, 1});
    auto& decoy = Make("Decoy", {2, 1, -2});  // nearer, on another layer
    decoy.AddComponent<BoxCollider>();

    const Vector3 screen = cam->WorldToScreenPoint({2, 1, 0});
    const Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    // The ray starts 0.3 in front of the camera, and distances are measured from there.
    EXPECT_NEAR(ray.origin.z, -9.7f, 1e-4f);

    // The mask has only bit 9 set, so the nearer decoy on the default layer is skipped.
    const auto hits = Physics::RaycastAll(ray, Physics::Infinity, 1 << 9);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject(), &surface);
    EXPECT_NEAR(hits[0].point.x, 2, 1e-4f);
    EXPECT_NEAR(hits[0].point.y, 1, 1e-4f);
    EXPECT_NEAR(hits[0].point.z, -0.5f, 1e-4f);
    // The box is 1 deep around z = 0, so its front face is at -0.5, and from -9.7 that is 9.2
    // away.
    EXPECT_NEAR(hits[0].distance, 9.2f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-4f);

    // Nearest first over every layer; a ray beside the box misses it.
    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject(), &decoy);
    EXPECT_TRUE(
        Physics::RaycastAll(cam->ScreenPointToRay({10, 10, 0}), Physics::Infinity, 1 << 9).empty());
    // A mask of 0 selects no layer, so even a ray straight through both boxes finds nothing.
    EXPECT_TRUE(Physics::RaycastAll(ray, Physics::Infinity, 0).empty());

    // The single-collider cast, as the touch surface uses it; a scaled box grows.
    RaycastHit hit;
    const Ray beside = cam->ScreenPointToRay(cam->WorldToScreenPoint({3.5f, 1, 0}));
    EXPECT_FALSE(box.Raycast(beside, hit, std::numeric_limits<float>::max()));
    // The box covers x from 1 to 3, which misses 3.5. Doubled in x it covers 0 to 4 and is hit.
    surface.transform().SetLocalScale({2, 1, 1});
    EXPECT_TRUE(box.Raycast(beside, hit, std::numeric_limits<float>::max()));
    // The same hit lies about 9.2 away, beyond a limit of 5.
    EXPECT_FALSE(box.Raycast(beside, hit, 5.0f));
    box.SetEnabled(false);
    EXPECT_FALSE(box.Raycast(beside, hit, std::numeric_limits<float>::max()));
}

TEST_F(CameraRayTest, RayHitsTwoDimensionalCollidersAtTheirPlane) {
    auto& bottle = Make("Bottle", {-3, 2, 0});
    Box(bottle, {1, 1});
    auto& far = Make("Far", {-3, 2, 4});
    far.AddComponent<CircleCollider2D>();

    // Off the centre of both shapes, so the hit point must come from the ray and not from the
    // collider's position.
    const Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint({-3.2f, 2.3f, 0}));
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider2D->name(), "Bottle");
    EXPECT_NEAR(hits[0].point.x, -3.2f, 1e-4f);
    // A 2D collider has no depth and is hit at the z of its transform: from -9.7 to 0 is 9.7. The
    // circle at z = 4 lies behind it and comes second.
    EXPECT_NEAR(hits[0].distance, 9.7f, 1e-4f);
    EXPECT_EQ(hits[1].gameObject(), &far);

    // Where the ray meets z = 0 is the plane point under the finger.
    const float t = -ray.origin.z / ray.direction.z;
    EXPECT_NEAR(ray.GetPoint(t).y, 2.3f, 1e-4f);
}
