/*
 * Places a box collider on layer 9, projects its centre to the screen and picks through that point
 * with different layer masks. Both forms of PickObject are checked: one returns a bool and fills a
 * RaycastHit, the other returns the object or null.
 */
#include <gtest/gtest.h>

#include "app/PickUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

TEST(PickUtil, PicksTheColliderUnderTheScreenPointOnTheMaskedLayers) {
    engine::TestWorld tw;
    engine::Screen::SetSize(1280, 720);
    auto& camObject = tw.world().CreateGameObject("Main Camera");
    camObject.transform().SetPosition({0, 0, -10});
    camObject.SetTag("MainCamera");
    auto& cam = camObject.AddComponent<engine::Camera>();
    auto& target = tw.world().CreateGameObject("Target");
    target.transform().SetPosition({2, 1, 0});
    target.SetLayer(9);
    target.AddComponent<engine::BoxCollider>();
    tw.Step();

    const engine::Vector3 p = cam.WorldToScreenPoint({2, 1, 0});
    engine::RaycastHit hit;
    EXPECT_TRUE(PickUtil::PickObject(cam, {p.x, p.y}, 1 << 9, hit));
    EXPECT_EQ(hit.gameObject(), &target);
    EXPECT_EQ(PickUtil::PickObject(cam, {p.x, p.y}, 1 << 9), &target);

    EXPECT_FALSE(PickUtil::PickObject(cam, {p.x, p.y}, 0, hit));
    EXPECT_EQ(PickUtil::PickObject(cam, {p.x, p.y}, 0), nullptr);
    // Bit 8 is the neighbour of the target's layer bit, so the ray meets the box but the mask
    // rejects it.
    EXPECT_EQ(PickUtil::PickObject(cam, {p.x, p.y}, 1 << 8), nullptr);
    // A mask of -1 has every bit set, so this miss comes from the position alone.
    EXPECT_EQ(PickUtil::PickObject(cam, {5, 5}, -1), nullptr);
}
