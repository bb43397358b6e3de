// The boss walks facing the way it goes (the crossing motion faces the other way), and its
// skills show it at full colour.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "world/boss/BossController.h"
#include "world/boss/BossMotion.h"

namespace {

TEST(BossMotionTest, FacesTheWayItWalks) {
    engine::TestWorld tw;
    auto& go = engine::GameObject::Create("Boss");
    go.transform().SetLocalScale({1.5f, 2, 1});
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    auto& motion = go.AddComponent<BossMotion>();
    motion.Velocity = {2, 0};
    // Every case runs on the same object, so each starts from the scale and velocity the one
    // before it left. Move_Right comes twice in a row because a turn that only negated the current
    // scale would pass a left-right-left sequence, yet give -1.5 on the repeat.
    const struct {
        eMoveDirect direct;
        float scaleX, velocityX;
    } cases[] = {{eMoveDirect::Move_Left, -1.5f, -2},
                 {eMoveDirect::Move_Right, 1.5f, 2},
                 {eMoveDirect::Move_Right, 1.5f, 2},
                 {eMoveDirect::Move_Left, -1.5f, -2}};
    for (const auto& c : cases) {
        motion.RotateToMove(c.direct);
        EXPECT_EQ(go.transform().localScale().x, c.scaleX);
        EXPECT_EQ(go.transform().localScale().y, 2);
        EXPECT_EQ(rb.velocity().x, c.velocityX);
    }
}

TEST(BossControllerTest, SkillsWhitenTheFirstRenderer) {
    engine::TestWorld tw;
    auto& go = engine::GameObject::Create("Boss");
    // Assembled while inactive, so the art child, its renderer and its material are all in place
    // when SetActive(true) brings the controller to life.
    go.SetActive(false);
    // Starts kinematic so the later check proves something: going live has to turn this off.
    go.AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
    auto& boss = go.AddComponent<BossController>();
    auto& art = engine::GameObject::Create("Art");
    art.transform().SetParent(&go.transform(), false);
    auto& sr = art.AddComponent<engine::SpriteRenderer>();
    auto m = std::make_shared<engine::Material>();
    // Half-transparent red differs from white in alpha as well as colour, so the final check
    // covers both. The material is shared, so m sees the change.
    m->SetColor(engine::Color(1, 0, 0, 0.5f));
    sr.SetSharedMaterial(m);
    go.SetActive(true);
    tw.Step();
    EXPECT_FALSE(go.GetComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(boss.falling);
    EXPECT_TRUE(boss.bLock);
    boss.ThrowSkill();
    EXPECT_EQ(m->color(), engine::Color::white());
}

}  // namespace
