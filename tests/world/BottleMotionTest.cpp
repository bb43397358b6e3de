/*
 * Tests how bottles get their motion: launch force and spin, drawn positions and masses, the
 * turning tween, and groups whose attach points shoot on a timer. Several tests share a rig that
 * puts the controller, its attribute set and the tween on one body. The attribute set writes its
 * values into the controller and the tween; Setup and Play then start the launch, and the effect
 * shows on the body once the world steps.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Utils.h"
#include "assets/builders/Builders.h"
#include "cmd/GameRegistration.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/BottleTween.h"
#include "world/bottles/GroupBottleHandler.h"
#include "play/machines/MachineHandler.h"

namespace {

using engine::GameObject;

struct MotionRig {
    MotionRig() {
        tavimor::RegisterAll();
        GameObject& go = GameObject::Create("Bottle");
        body = &go.AddComponent<engine::Rigidbody2D>();
        // Gravity stays off until Play, which must set the scale to 1 itself.
        body->SetGravityScale(0);
        motion = &go.AddComponent<BottleMotionController>();
        attribute = &go.AddComponent<BottleMotionAttribute>();
        tween = &go.AddComponent<BottleTween>();
        attribute->SetTween(tween);
        motion->defaultContent = attribute;  // added after the controller woke
    }
    // Members are built before the constructor body runs, so the objects made there already have a
    // world. The pointers below are good only as long as the rig lives.
    engine::TestWorld world;
    engine::Rigidbody2D* body = nullptr;
    BottleMotionController* motion = nullptr;
    BottleMotionAttribute* attribute = nullptr;
    BottleTween* tween = nullptr;
};

TEST(BottleMotionTest, ContentAndLaunch) {
    MotionRig rig;
    GameObject& other = GameObject::Create("Other");
    auto& set = other.AddComponent<BottleMotionAttribute>();
    rig.motion->SetCurContent(&set);
    EXPECT_EQ(rig.motion->curContent.get(), &set);
    // Null does not leave the controller without content; it falls back to defaultContent.
    rig.motion->SetCurContent(nullptr);
    EXPECT_EQ(rig.motion->curContent.get(), rig.attribute);

    rig.motion->Setup({0, 1, 0}, 500);
    rig.motion->Play();
    EXPECT_EQ(rig.body->gravityScale(), 1);
    rig.world.Step(3, 0.02);
    // 500 over one 0.02 s step gives 10 units/s; two more steps of gravity take off about 0.39, so
    // roughly 9.6 is expected.
    EXPECT_NEAR(rig.body->velocity().y, 500 * 0.02f - 9.81f * 0.04f, 0.5f);
    // 100 * 0.02 is 2 radians per second, and 57.3 degrees per radian makes that about 115 degrees
    // per second, with 1 of slack.
    EXPECT_LE(std::abs(rig.body->angularVelocity()), 100 * 0.02f * 57.3f + 1);
}

// The launch spin follows the engine's source: one seed gives one spin, and the game's own
// generator is not moved, so its later seeded draws do not shift with every launch.
TEST(BottleMotionTest, TheLaunchSpinDrawsFromTheEnginesSource) {
    float spins[2] = {};
    for (float& spin : spins) {
        MotionRig rig;
        rig.motion->gameObject().AddComponent<engine::CircleCollider2D>();  // a body that turns
        rig.world.Step(1, 0.02);
        // Seeded after the settling step and right before the launch, so earlier draws cannot
        // shift the spin.
        engine::Random::InitState(5);
        const engine::RandomGenerator before = Utils::rand();
        rig.motion->Setup({0, 1, 0}, 0);
        rig.motion->Play();
        // Advancing the saved copy once gives the value the game's generator must produce next. A
        // draw made by the launch would put the two out of step.
        engine::RandomGenerator expected = before;
        EXPECT_EQ(Utils::rand().Next(), expected.Next());
        rig.world.Step(1, 0.02);
        spin = rig.body->angularVelocity();
    }
    EXPECT_NE(spins[0], 0);
    EXPECT_EQ(spins[0], spins[1]);
}

TEST(BottleMotionTest, AttributeArithmetic) {
    MotionRig rig;
    std::set<float> xs;
    for (int i = 0; i < 200; ++i) {
        // Whole positions from 2 up to but not including 5: the fraction of 5.9 is dropped. With
        // 200 draws, missing one of the three values is practically impossible.
        rig.attribute->SetupPosXRandom({2, 5.9f});
        xs.insert(rig.motion->transform().localPosition().x);
    }
    EXPECT_EQ(xs, (std::set<float>{2, 3, 4}));
    // Both ends become 2 here, and the empty range yields its lower end.
    rig.attribute->SetupPosXRandom({2, 2.5f});
    EXPECT_EQ(rig.motion->transform().localPosition().x, 2);
    for (int i = 0; i < 50; ++i) {
        rig.attribute->SetupMassRandom({50, 80});
        // The range is in hundredths: 50 to 79 become 0.5 to 0.79, and the upper bound leaves room
        // for float rounding.
        EXPECT_GE(rig.motion->mass, 0.5f);
        EXPECT_LE(rig.motion->mass, 0.7901f);
    }
    rig.tween->tweenBegin = 0.7f;
    // A range of zeros means no change, so the 0.7 set before must survive.
    rig.attribute->SetupTweenBeginRandom({0, 0});
    EXPECT_EQ(rig.tween->tweenBegin, 0.7f);
    // The vertical force comes from the length of the vector: (3, 4) gives 5.
    rig.attribute->c_force = {3, 4};
    rig.attribute->SetupForceYParent(1);
    EXPECT_EQ(rig.motion->force.y, 5);
}

TEST(BottleMotionTest, SpinTurnsOnceAndGivesTheVelocityBack) {
    MotionRig rig;
    rig.body->SetVelocity({3, 1});
    rig.tween->tweenBegin = 0.1f;
    rig.tween->tweenLife = 0.5f;
    rig.tween->Setup();
    // The turn starts at 0.1 and ends at 0.6 seconds. At 0.35 the body is kinematic; at 0.75 it is
    // dynamic again and must have its old velocity back.
    rig.world.StepSeconds(0.35);
    EXPECT_TRUE(rig.body->isKinematic());
    rig.world.StepSeconds(0.4);
    EXPECT_FALSE(rig.body->isKinematic());
    EXPECT_NEAR(rig.body->velocity().x, 3, 0.01f);
}

TEST(BottleMotionTest, AttachPointPicksItsBottle) {
    engine::TestWorld world;
    GameObject& go = GameObject::Create("Point");
    auto& point = go.AddComponent<BottleMotionAttach>();
    // No names give an empty result, a single name is returned as it is, and with several one of
    // them is picked.
    EXPECT_EQ(point.GetBottleRes(""), "");
    point.bottleResource = {"bottleMeoCu"};
    EXPECT_EQ(point.GetBottleRes(""), "bottleMeoCu");
    point.bottleResource = {"a", "b"};
    const std::string pick = point.GetBottleRes("");
    EXPECT_TRUE(pick == "a" || pick == "b");
}

// An attach point that only counts its shots.
class CountedAttach : public BottleMotionAttach {
  public:
    int shots = 0;
    void Shot(GroupBottleMotionController*) override { ++shots; }
};

TEST(BottleMotionTest, GroupShootsOnTimeAndFinishesEvenWithoutOnePoint) {
    engine::TestWorld world;
    GameObject& go = GameObject::Create("Group");
    go.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    auto& group = go.AddComponent<GroupBottleHandler>();
    std::vector<CountedAttach*> points;
    for (float time : {0.0f, 0.5f, 1.0f}) {
        auto& point = assets::AddChild(go, "Point").AddComponent<CountedAttach>();
        point.time = time;
        points.push_back(&point);
    }
    // Added after the points, so that they are there to be collected into childList.
    auto& motion = go.AddComponent<GroupBottleMotionController>();
    ASSERT_EQ(motion.childList.size(), 3u);
    GameObject& machine = GameObject::Create("Machine");
    motion.Setup(&machine.AddComponent<MachineHandler>(), &group);
    group.isRun = true;
    world.Step();
    EXPECT_EQ(points[0]->shots, 1);
    EXPECT_EQ(points[1]->shots, 0);
    // The last point goes before its time: the group still leaves once the others have shot.
    engine::Object::DestroyImmediate(&points[2]->gameObject());
    // This passes 0.5 but not 1.0 seconds, so the group leaves without waiting for the time of the
    // destroyed point.
    world.StepSeconds(0.6);
    EXPECT_EQ(points[1]->shots, 1);
    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
