/*
 * Drives bottles through launch, slice, crash and return to the pool in a stepped world, and
 * checks what each stage leaves in the score, the combo, the mission counts and the active
 * objects. The fixture supplies the world, the level manager and the launch and pool helpers; two
 * extra templates are registered on top before each test. Parked objects are handed out again, so
 * several tests repeat a round on a reused bottle to catch state that outlives its first life.
 */
#include <gtest/gtest.h>

#include "BottleFieldFixture.h"
#include "app/MouseDrag.h"
#include "assets/builders/Builders.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "world/bottles/BottleGlow.h"
#include "engine/scene/Resources.h"
#include "world/bottles/BottleBoxHandler.h"
#include "world/bottles/CrashVisuals.h"
#include "world/bottles/InBottleObject.h"
#include "world/effects/BottleEffects.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A cat-style bottle that carries a test object, and one with a bottle inside it.
void RegisterTestBottles() {
    engine::Resources::RegisterTemplate("Game/InBottleObject/TestCarried", [](GameObject& root) {
        root.AddComponent<InBottleObject>();
    });
    // Common base of both test bottles: handler, body, trigger collider and motion parts. The
    // handler is returned so that each builder can fill in its own fields.
    auto bottleBody = [](GameObject& root) -> BottleHanlder& {
        auto& b = root.AddComponent<BottleHanlder>();
        root.AddComponent<engine::Rigidbody2D>();
        root.AddComponent<engine::CapsuleCollider2D>().SetIsTrigger(true);
        root.AddComponent<BottleMotionController>();
        root.AddComponent<BottleMotionAttribute>();
        return b;
    };
    // The helper is captured by value because the builder may run long after this function has
    // returned.
    engine::Resources::RegisterTemplate("Game/Bottle/testCarrier", [bottleBody](GameObject& root) {
        BottleHanlder& b = bottleBody(root);
        b.type = eTypeObject::BottleCat;
        b.bottleType = BottleType::MeoXanh;
        b.score = 7;
        // Just the last part of the path; the object is registered above under
        // Game/InBottleObject/.
        b.inBottlePrefab = "TestCarried";
    });
    engine::Resources::RegisterTemplate("Game/Bottle/testBiB", [bottleBody](GameObject& root) {
        BottleHanlder& b = bottleBody(root);
        b.score = 3;
        // Two layers under one holder give this bottle two peels before the slice that crashes it.
        GameObject& holder = assets::AddChild(root, "BiB");
        auto& bib = holder.AddComponent<BottleInBottleEffect>();
        bib.layer1 = &assets::AddChild(holder, "Layer1");
        bib.layer2 = &assets::AddChild(holder, "Layer2");
        b.innerEffectHandler = &bib;
    });
}

class BottleLifeTest : public BottleFieldTest {
  protected:
    void SetUp() override {
        BottleFieldTest::SetUp();
        RegisterTestBottles();
    }
};

TEST_F(BottleLifeTest, LaunchedBottleFliesUnderGravityAndLeavesIntoThePool) {
    BottleHanlder* bottle = Launch("bottleMeoXanh", {0, -8, 0}, {0, 1, 0}, 750);
    ASSERT_NE(bottle, nullptr);
    GameObject* go = &bottle->gameObject();
    float top = -100;
    // The condition also records the peak. It tests for an inactive bottle before reading the
    // height, so a position set while parking never counts; 600 bounds the wait.
    world.StepUntil(
        [&] {
            if (!go->activeSelf()) return true;
            top = std::max(top, go->transform().position().y);
            return false;
        },
        600);
    // 750 over one 0.02 s step on a 1 kg body: 15 units/s up, about 11.5 units of climb.
    EXPECT_GT(top, 2.0f);
    // Starting at -8 and climbing about 11.5 puts the peak near 3.5, inside the window of 2 to 5.
    EXPECT_LT(top, 5.0f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Parked("Game/Bottle/bottleMeoXanh", go), 1u);
    // Handed out again, it is the same object, at rest and without its old record.
    BottleHanlder* again = Launch("bottleMeoXanh");
    EXPECT_EQ(again, bottle);
    EXPECT_EQ(Parked("Game/Bottle/bottleMeoXanh", go), 0u);
}

TEST_F(BottleLifeTest, SliceCrashesScoresCountsAndReleases) {
    // The mission starts with 3 of this kind to go, so one slice must leave an amount of 2.
    gm->resultManager->itemRequirePass = {MissionData{BottleType::MeoXanh, 3, 3}};
    BottleHanlder* bottle = Launch("testCarrier");
    ASSERT_NE(bottle, nullptr);
    world.Step();
    // Zero means no slice is left to make: without inner layers the first hit crashes the bottle.
    EXPECT_EQ(bottle->OnHit(engine::Vector2{1, 0}), 0);

    EXPECT_FALSE(bottle->gameObject().activeSelf());
    EXPECT_EQ(ScoreManager::Instance().Score(), 7);
    EXPECT_EQ(gm->resultManager->itemRequirePass.front().amount, 2);
    EXPECT_EQ(touch->combo, 1);
    // The crash releases the carried object into the in-bottle list and gives it the bottle's
    // score of 7 and its kind.
    const auto carried = ObjectPoolManager::GetListInBottle();
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried.front()->score, 7);
    EXPECT_EQ(carried.front()->bType, BottleType::MeoXanh);
    EXPECT_EQ(carried.front()->gameObject().layer(), InBottleObject::kLayer);
    // A second slice of the parked bottle changes nothing.
    bottle->onCrash(true, false, eUseful::Useful);
    EXPECT_EQ(ScoreManager::Instance().Score(), 7);
    EXPECT_EQ(Parked("Game/Bottle/testCarrier", &bottle->gameObject()), 1u);
}

TEST_F(BottleLifeTest, CrashWithoutLevelControllerCountsNothing) {
    BottleHanlder* bottle = Launch("testCarrier");
    // Destroying the manager at once empties the static instance pointer. The bottle still parks
    // and releases what it carries, but the carried object is then worth 0 instead of the bottle's
    // 7.
    engine::World::Current().DestroyImmediate(gm->gameObject());
    ASSERT_FALSE(GamePlayManager::instance);
    bottle->onCrash(true, false, eUseful::Useful);
    EXPECT_FALSE(bottle->gameObject().activeSelf());
    ASSERT_EQ(ObjectPoolManager::GetListInBottle().size(), 1u);
    EXPECT_EQ(ObjectPoolManager::GetListInBottle().front()->score, 0);
}

TEST_F(BottleLifeTest, BombWithoutShieldEndsTheLevelWithOneBreaksTheShield) {
    int ends = 0;
    // Counting the calls, not just checking their arguments, shows that the shielded bomb ends
    // nothing and that the second one ends the level a single time.
    gm->resultManager->onEndGame = [&](bool win, int numLose, float wait) {
        ++ends;
        EXPECT_FALSE(win);
        EXPECT_EQ(wait, 2.0f);
    };
    // One shield pays for one bomb: the first hit takes it from 1 to 0 and play goes on, the
    // second finds 0 and loses the level.
    gm->SetBombShield(1);
    Launch("bottleLiquidBoom1")->OnHit(engine::Vector2{1, 0});
    EXPECT_EQ(gm->BombShield(), 0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(gm->IsRunning());

    Launch("bottleLiquidBoom1")->OnHit(engine::Vector2{1, 0});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(gm->resultManager->bombLose);
    EXPECT_FALSE(gm->IsRunning());
}

TEST_F(BottleLifeTest, MinusBombIsToldApartByItsInstanceName) {
    BottleHanlder* minus = Launch("bottleLiquidBoom5b");
    BottleHanlder* bomb = Launch("bottleLiquidBoom1");
    ASSERT_TRUE(minus && bomb);
    EXPECT_EQ(minus->bottleType, BottleType::MinusBomb);
    EXPECT_EQ(bomb->bottleType, BottleType::Bomb);
    EXPECT_EQ(minus->type, eTypeObject::Boom);
    // The score needs something to lose: 25 drops to 15, so the hit costs 10 points.
    ScoreManager::Instance().AddScore(25, 1);
    minus->OnHit(engine::Vector2{1, 0});
    EXPECT_EQ(ScoreManager::Instance().Score(), 15);
    EXPECT_TRUE(gm->IsRunning());  // a minus bomb does not end the level
    // Parked bombs are still and kinematic.
    EXPECT_TRUE(minus->GetComponent<engine::Rigidbody2D>()->isKinematic());
}

TEST_F(BottleLifeTest, BoxOpensStaysAndIsParkedOnce) {
    // The second round can draw the box parked by the first, so it also shows that the open state
    // was reset on the way through the pool.
    for (int launch = 0; launch < 2; ++launch) {
        auto* box = static_cast<BottleBoxHandler*>(Launch("bottleBox_Up", {0, 0, 0}));
        ASSERT_NE(box, nullptr);
        GameObject* go = &box->gameObject();
        box->OnHit(engine::Vector2{1, 0});
        EXPECT_TRUE(box->isOpen);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(Parked("Game/Bottle/bottleBox_Up", go), 0u);
        // A blast while it opens does not crash it again.
        box->onCrash(false, false, eUseful::Useful);
        // The opening ends between 1.5 and 2.1 seconds: at the first mark the box is still on the
        // field, 0.6 seconds later it is parked.
        world.StepSeconds(1.5);
        EXPECT_TRUE(go->activeSelf()) << "launch " << launch;
        EXPECT_NEAR(go->transform().position().y, 0.0f, 0.01f);  // held still while it opens
        world.StepSeconds(0.6);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_FALSE(box->isOpen);
        EXPECT_EQ(Parked("Game/Bottle/bottleBox_Up", go), 1u);
    }
    // One point for each of the two rounds; the extra crash call during the opening adds none.
    EXPECT_EQ(ScoreManager::Instance().Score(), 2);
}

TEST_F(BottleLifeTest, BottleInBottlePeelsOnEveryLaunch) {
    for (int launch = 0; launch < 2; ++launch) {
        BottleHanlder* bottle = Launch("testBiB", {0, 0, 0}, {0, 1, 0}, 0);
        ASSERT_NE(bottle, nullptr);
        auto* bib = static_cast<BottleInBottleEffect*>(bottle->innerEffectHandler.get());
        // The score runs on across both launches, so each round measures from its own start.
        const int before = ScoreManager::Instance().Score();
        // The result is the number of slices still needed. The first hit removes layer2 and leaves
        // 2, the next removes layer1 and leaves 1, and the last crashes the bottle and leaves 0.
        // Each pays the bottle's 3 points, which gives 6 after the peels and 9 at the end.
        EXPECT_EQ(bottle->OnHit(engine::Vector2{1, 0}), 2) << "launch " << launch;
        EXPECT_FALSE(bib->layer2->activeSelf());
        // Invincible for 0.2 s: a second slice at once does nothing.
        EXPECT_EQ(bottle->OnHit(engine::Vector2{1, 0}), 2);
        // 0.25 seconds outlasts the invincible time, so the next slice counts.
        world.StepSeconds(0.25);
        EXPECT_EQ(bottle->OnHit(engine::Vector2{0, -1}), 1);
        EXPECT_FALSE(bib->layer1->activeSelf());
        EXPECT_EQ(ScoreManager::Instance().Score(), before + 6);
        world.StepSeconds(0.25);
        EXPECT_EQ(bottle->OnHit(engine::Vector2{1, 0}), 0);
        EXPECT_FALSE(bottle->gameObject().activeSelf());
        EXPECT_EQ(ScoreManager::Instance().Score(), before + 9);
        // The peels' crash visuals play and leave the field with the bottle's own.
        auto shown = [&] {
            // Visuals under an inactive parent must not count, hence activeInHierarchy. Two peels
            // and the final crash make the 3 expected below.
            int n = 0;
            for (BottleCrashEffect* v : container->GetComponentsInChildren<BottleCrashEffect>())
                n += v->gameObject().activeInHierarchy() ? 1 : 0;
            return n;
        };
        EXPECT_EQ(shown(), 3) << "launch " << launch;
        world.StepSeconds(3);
        EXPECT_EQ(shown(), 0) << "launch " << launch;
    }
}

TEST_F(BottleLifeTest, LightningCarrierStrikesTheFieldAndCrashesOnce) {
    BottleHanlder* carrier = Launch("bottleMeoXanh", {0, 0, 0});
    BottleHanlder* cat = Launch("bottleMeoDom", {2, 0, 0});
    BottleHanlder* bomb = Launch("bottleLiquidBoom1", {-2, 0, 0});
    carrier->AddBottleEffect(eBottleEffect::Lighting);
    ASSERT_TRUE(carrier->effectAttachHandler);
    carrier->OnHit(engine::Vector2{1, 0});
    EXPECT_FALSE(carrier->gameObject().activeSelf());
    EXPECT_FALSE(cat->gameObject().activeSelf());
    EXPECT_TRUE(bomb->gameObject().activeSelf());  // Harmful: left alone
    // One point each for the carrier and the cat, and both raise the combo. The carrier stands in
    // the field it strikes, yet it must score and park only once.
    EXPECT_EQ(ScoreManager::Instance().Score(), 2);
    EXPECT_EQ(Parked("Game/Bottle/bottleMeoXanh", &carrier->gameObject()), 1u);
    EXPECT_EQ(touch->combo, 2);
    // The effect went with the bottle and comes back with it.
    EXPECT_FALSE(carrier->effectAttachHandler);
    BottleHanlder* again = Launch("bottleMeoXanh", {0, 0, 0});
    ASSERT_EQ(again, carrier);
    again->AddBottleEffect(eBottleEffect::Lighting);
    // One entry, not two: adding the same effect to the reused bottle must not stack a second one
    // on the effect it kept.
    EXPECT_EQ(again->saveAttachEffect.size(), 1u);
    EXPECT_TRUE(again->effectAttachHandler->gameObject().activeSelf());
}

TEST_F(BottleLifeTest, PatternBottleParkedOnItsWayStaysParked) {
    // Taken from the pool directly because the test needs its own record, with a target position
    // and a pattern time.
    auto* bottle = ObjectPoolManager::InstanceView<BottleHanlder>("Game/Bottle/bottleMeoCu",
                                                                  Vector3{0, -8, 0});
    BottleObject record("Game/Bottle/bottleMeoCu", nullptr);
    record.haveSetupPos = true;
    record.setupPos = {0, 2, 0};
    record.patternTime = 1;
    bottle->SetupData(record);
    bottle->Play();
    // With a pattern time of 1, parking after 0.3 seconds catches the bottle between y -8 and its
    // target at 2. A movement left running would shift it during the next second, so the position
    // is compared exactly.
    world.StepSeconds(0.3);
    bottle->OnDespawn();
    const Vector3 parkedAt = bottle->transform().position();
    world.StepSeconds(1.0);
    EXPECT_EQ(bottle->transform().position(), parkedAt);
}

TEST_F(BottleLifeTest, GlowPulseIsOneLoopOnRealTime) {
    BottleHanlder* bottle = Launch("bottleMeoXanh", {0, 0, 0});
    ASSERT_TRUE(bottle->glow);
    auto* bg = bottle->glow->BG.get();
    EXPECT_EQ(bg->transform().localScale().x, 0.8f);
    EXPECT_EQ(bg->color().g, 1.0f);
    // Counted while the glow already pulses, so five more Play calls must leave the number as it
    // is.
    const int tweens = engine::Tweens::Service().ActiveCount();
    for (int i = 0; i < 5; ++i)
        bottle->glow->Play(eUseful::Harmful, true);
    world.Step();
    EXPECT_EQ(engine::Tweens::Service().ActiveCount(), tweens);  // one pulse, replaced
    // Colour and size both tell the two uses apart: harmful adds red and blue and grows to 1.5,
    // useful is plain green at 0.8.
    EXPECT_EQ(bg->color().r, 1.0f);
    EXPECT_EQ(bg->color().b, 1.0f);
    EXPECT_EQ(bg->transform().localScale().x, 1.5f);
    bottle->glow->Stop(eUseful::Useful);
    EXPECT_EQ(bg->transform().localScale().x, 0.8f);
    EXPECT_EQ(bg->color(), engine::Color(0, 1, 0, 1));  // opaque green; the pulse goes on
    // A scale of 0 halts scaled time, so the alpha going from 1 to 0.5 and back in two half
    // seconds shows a pulse on unscaled time. The scale is set through a static call and is put
    // back to 1 at the end.
    engine::Time::SetTimeScale(0);
    world.StepSeconds(0.5);
    EXPECT_NEAR(bg->color().a, 0.5f, 0.05f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(bg->color().a, 1.0f, 0.05f);
    engine::Time::SetTimeScale(1);
}

}  // namespace

namespace {

TEST_F(BottleLifeTest, DeveloperDragCrashesTheBottleItTouches) {
    BottleHanlder* bottle = Launch("bottleMeoXanh", {0, 0, 0}, {0, 1, 0}, 0);
    auto& drag = GameObject::Create("Drag").AddComponent<MouseDrag>();
    GameObject& wall = GameObject::Create("Wall");
    // The contact method is called directly, without simulating a mouse. A wall has no bottle, so
    // nothing may crash; the bottle's own collider then crashes it for 1 point.
    drag.CrashBottleOnContact(wall.AddComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(bottle->gameObject().activeSelf());
    drag.CrashBottleOnContact(*bottle->GetComponent<engine::Collider2D>());
    EXPECT_FALSE(bottle->gameObject().activeSelf());
    EXPECT_EQ(ScoreManager::Instance().Score(), 1);
}

}  // namespace
