/*
 * Checks the two ways a MouseDrag object moves: it follows the pointer after a press anywhere, or
 * is dragged with its grab offset through OnMouseDown and OnMouseDrag. The fixture builds a camera
 * and a dragged object, and the tests turn world points into screen points, inject them as pointer
 * input and step the world so that the component sees them.
 */
#include <gtest/gtest.h>

#include "app/MouseDrag.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using engine::Vector3;

namespace {

class MouseDragTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        auto& camObject = tw.world().CreateGameObject("Main Camera");
        // Ten units in front of the z = 0 plane, which is the depth the second test expects in
        // screenPoint.z.
        camObject.transform().SetPosition({0, 0, -10});
        camObject.SetTag("MainCamera");
        cam = &camObject.AddComponent<engine::Camera>();
        auto& go = tw.world().CreateGameObject("Dragged");
        go.transform().SetPosition({1, 1, 0});
        go.AddComponent<engine::BoxCollider2D>();
        drag = &go.AddComponent<MouseDrag>();
        tw.Step();
    }
    engine::InputSystem& input() { return engine::InputSystem::Current(); }
    Vector3 Screen(const Vector3& world) const { return cam->WorldToScreenPoint(world); }

    engine::TestWorld tw;
    engine::Camera* cam = nullptr;
    MouseDrag* drag = nullptr;
};

}  // namespace

TEST_F(MouseDragTest, AnyPressMakesTheObjectFollowTheMouseUntilRelease) {
    const Vector3 away = Screen({-3, -2, 0});
    // The object stands at (1, 1) and the press lands at (-3, -2), so the jump there shows that
    // the press need not hit the collider.
    input().InjectPointerDown({away.x, away.y});  // not on the object
    tw.Step();
    EXPECT_TRUE(drag->isDown);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Down"), 1);
    EXPECT_NEAR(drag->transform().position().x, -3, 1e-3);
    EXPECT_NEAR(drag->transform().position().y, -2, 1e-3);

    const Vector3 next = Screen({4, 0, 0});
    input().InjectPointerMove({next.x, next.y});
    tw.Step();
    EXPECT_NEAR(drag->transform().position().x, 4, 1e-3);
    input().InjectPointerUp({next.x, next.y});
    tw.Step();
    EXPECT_FALSE(drag->isDown);
    const Vector3 later = Screen({-4, 0, 0});
    input().InjectPointerMove({later.x, later.y});
    tw.Step();
    EXPECT_NEAR(drag->transform().position().x, 4, 1e-3);  // released: stays
}

TEST_F(MouseDragTest, DragOnTheColliderKeepsTheGrabOffset) {
    const Vector3 grab = Screen({1.5f, 1, 0});
    input().InjectPointerMove({grab.x, grab.y});  // hover only: no press
    tw.Step();
    drag->OnMouseDown();
    EXPECT_NEAR(drag->screenPoint.z, 10, 1e-3);
    // The offset is object minus grab point: 1 - 1.5 = -0.5 on x and 1 - 1 = 0 on y.
    EXPECT_NEAR(drag->offset.x, -0.5f, 1e-3);

    const Vector3 moved = Screen({3.5f, -1, 0});
    input().InjectPointerMove({moved.x, moved.y});
    tw.Step();
    drag->OnMouseDrag();
    // The pointer at 3.5 plus the offset of -0.5 gives 3; without the offset the object would jump
    // to 3.5.
    EXPECT_NEAR(drag->transform().position().x, 3, 1e-3);
    EXPECT_NEAR(drag->transform().position().y, -1, 1e-3);
    EXPECT_NEAR(drag->transform().position().z, 0, 1e-3);
}
