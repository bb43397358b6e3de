// Swipes injected through the engine's input onto the touch surface, slicing real bottles.
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/ZQInputController.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleObject.h"

namespace playtest {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* kCat = "Game/Bottle/bottleMeoXanh";

class SlicingTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The pool parks and hands out under the bottle container, so both are one object.
        controller->bottleContainner->AddComponent<ObjectPoolManager>();
        auto& surface = engine::GameObject::Create("InputController");
        surface.SetLayer(ZQInputController::kTouchLayer);
        surface.AddComponent<engine::BoxCollider>().SetSize({40, 40, 0.1f});
        input = &surface.AddComponent<ZQInputController>();
        input->playerControllers.emplace_back(controller);
        Play(1);
        tw.Step(2, kDt);
    }
    void TearDown() override {
        ObjectPoolManager::RemoveCahce();
        PlayFixture::TearDown();
    }
    // A cat bottle standing still at `at`.
    engine::Ref<BottleHanlder> Bottle(Vector2 at) {
        auto* b = ObjectPoolManager::InstanceView<BottleHanlder>(kCat, {at.x, at.y, 0});
        EXPECT_NE(b, nullptr);
        if (!b) return {};
        b->SetupData(BottleObject(kCat, {}));
        if (b->rb) b->rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return engine::Ref<BottleHanlder>(b);
    }
    Vector2 Screen(Vector2 world) {
        const Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Finger down at `from`, moves in `steps` frames to `to`, then `holdAfter` seconds of
    // frames still down, then up.
    void Swipe(Vector2 from, Vector2 to, int steps, double holdAfter = 0) {
        auto& in = engine::InputSystem::Current();
        in.InjectPointerDown(Screen(from));
        tw.Step(1, kDt);
        for (int i = 1; i <= steps; ++i) {
            in.InjectPointerMove(Screen(Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
            tw.Step(1, kDt);
        }
        tw.StepSeconds(holdAfter, kDt);
        in.InjectPointerUp(Screen(to));
        tw.Step(1, kDt);
    }
    static bool Crashed(const engine::Ref<BottleHanlder>& b) {
        return !b || !b->gameObject().activeInHierarchy();
    }
    ZQInputController* input = nullptr;
};

TEST_F(SlicingTest, ASwipeAcrossThreeCatsCrashesEachOnceAndMakesACombo) {
    std::vector<engine::Ref<BottleHanlder>> cats = {Bottle({-1.5f, 0}), Bottle({0, 0}),
                                                    Bottle({1.5f, 0})};
    const int before = ScoreManager::Instance().Score();
    Swipe({-2.5f, 0}, {2.5f, 0}, 12);
    for (const auto& c : cats)
        EXPECT_TRUE(Crashed(c));
    EXPECT_EQ(ScoreManager::Instance().bonusForCombo, 3);
    EXPECT_EQ(tw.log().Count("update combo 3"), 1);
    // Three cats of one point each and the combo's three.
    EXPECT_EQ(ScoreManager::Instance().Score() - before, 6);
    EXPECT_EQ(rules().itemRequirePass[0].amount, 2);  // each crash counted once
}

TEST_F(SlicingTest, TheComboClosesAfterItsWindowWhenTheSwipeGoesOnWithoutAHit) {
    Bottle({-1.5f, 0});
    Bottle({-1.0f, 0});
    Bottle({2.0f, 2.0f});
    // Through the first two, then 0.5 s more of swiping over nothing.
    Swipe({-2.0f, 0}, {-0.5f, 0}, 6, 0.5);
    EXPECT_EQ(tw.log().Count("update combo 2"), 1);
    EXPECT_FALSE(controller->isOnCombo);
    EXPECT_EQ(ScoreManager::Instance().bonusForCombo, 0);
    Swipe({2.0f, 1.5f}, {2.0f, 2.5f}, 4);
    EXPECT_EQ(tw.log().Count("update combo 1"), 1);  // a new window for the next crash
}

TEST_F(SlicingTest, TheIceLockAndTheTouchLockHoldSlicesBack) {
    auto cat = Bottle({0, 0});
    controller->LockTouch("TouchIce", 1.0f);
    controller->LockTouch("Other", 10.0f);  // a second lock neither extends nor replaces it
    Swipe({-1, 0}, {1, 0}, 6);
    EXPECT_FALSE(Crashed(cat));
    EXPECT_EQ(controller->lockEffect, "TouchIce");
    tw.StepSeconds(1.0, kDt);
    EXPECT_FALSE(controller->IsLockTouch());

    gpm->OnActiveFingerEffect(false);  // a lesson holds slicing back
    Swipe({-1, 0}, {1, 0}, 6);
    EXPECT_FALSE(Crashed(cat));
    gpm->OnActiveFingerEffect(true);
    Swipe({-1, 0}, {1, 0}, 6);
    EXPECT_TRUE(Crashed(cat));
}

TEST_F(SlicingTest, SetUpFreesALockAndItsOldUnlockNeverFires) {
    controller->LockTouch("TouchIce", 1.0f);
    gpm->Init();
    EXPECT_FALSE(controller->IsLockTouch());
    gpm->StartGame();
    tw.StepSeconds(0.5, kDt);
    controller->LockTouch("TouchIce", 1.0f);
    tw.StepSeconds(0.6, kDt);  // the first lock's end has passed
    EXPECT_TRUE(controller->IsLockTouch());
}

TEST_F(SlicingTest, TheLightningStrikeCrashesTheHarmlessBottlesOnly) {
    auto cat1 = Bottle({-1, 1});
    auto cat2 = Bottle({1, 1});
    auto* bomb =
        ObjectPoolManager::InstanceView<BottleHanlder>("Game/Bottle/bottleLiquidBoom1", {0, -1, 0});
    ASSERT_NE(bomb, nullptr);
    bomb->SetupData(BottleObject("Game/Bottle/bottleLiquidBoom1", {}));
    EXPECT_EQ(gpm->Lightning(), 2);
    EXPECT_TRUE(Crashed(cat1));
    EXPECT_TRUE(Crashed(cat2));
    EXPECT_TRUE(bomb->gameObject().activeInHierarchy());
    EXPECT_TRUE(gpm->isRun);         // the bomb was left alone
    EXPECT_EQ(gpm->Lightning(), 0);  // an empty field scores nothing
}

}  // namespace
}  // namespace playtest
