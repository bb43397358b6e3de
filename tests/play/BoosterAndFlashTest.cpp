// Boosters applied at set-up, the screen flash and the item visual.
#include "PlayFixture.h"
#include "data/ObjectPoolManager.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/ScreenEffectManager.h"
#include "play/UseUserItemEffect.h"
#include "play/effects/EffectKinds.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleObject.h"

namespace playtest {
namespace {

using engine::LogLevel;

// Adds user data to the play scene, because boosters are chosen and counted there. It is created
// after the scene and released before it.
class BoosterTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        UserData::Init();
    }
    void TearDown() override {
        UserData::instance.reset();
        PlayFixture::TearDown();
    }
    // The old entry is erased first because emplace leaves an existing key untouched. With n = 0
    // the entry exists but holds nothing to spend.
    void Own(Booster b, int n) {
        const std::string name = engine::EnumName(b);
        auto& inv = UserData::instance->Inventory();
        inv.erase(name);
        inv.emplace(name, InventoryInfo(name, n));
    }
    // A missing entry and an entry of zero both read as 0, so this cannot tell them apart.
    int Count(const std::string& item) {
        const auto& inv = UserData::instance->Inventory();
        const auto it = inv.find(item);
        return it == inv.end() ? 0 : it->second.m_Count;
    }
};

TEST_F(BoosterTest, OnlyOwnedBoostersActAndEachSpendsOne) {
    Own(Booster::BombShield, 2);
    Own(Booster::Lightning, 0);
    // Both boosters are chosen, but only the shield is owned. The shield's count goes from 2 to 1,
    // and the lightning's stays at 0 with one log line instead of going negative.
    UserData::instance->AddBoosterToUse(Booster::BombShield);
    UserData::instance->AddBoosterToUse(Booster::Lightning);
    Play(1);
    EXPECT_TRUE(UserData::instance->onUseBooster->empty());  // the choice is used up
    // The shield is not checked straight after Play; 0.3 s of frames give the set-up time to apply
    // it.
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(gpm->BombShield(), 1);  // the table's value for one shield booster
    EXPECT_EQ(Count("BombShield"), 1);
    EXPECT_EQ(Count("Lightning"), 0);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "Booster Lightning is not in the inventory"), 1);
    rules().Bomb();  // the first bomb only breaks the shield
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(gpm->BombShield(), 0);
    // A replay with no new choice applies nothing.
    gpm->Replay();
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(gpm->BombShield(), 0);
    // The one left in the inventory shows that a replay does not spend an item by itself.
    EXPECT_EQ(Count("BombShield"), 1);
}

TEST_F(BoosterTest, ABoosterNotInTheInventoryGivesNoShield) {
    Own(Booster::BombShield, 0);
    UserData::instance->AddBoosterToUse(Booster::BombShield);
    Play(1);
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(gpm->BombShield(), 0);
    EXPECT_EQ(Count("BombShield"), 0);
}

TEST_F(BoosterTest, AContinueBonusIsGivenAndApplied) {
    Own(Booster::BombShield, 0);
    Play(1);
    // No shield is up here, so this bomb provides the loss that the continue recovers from.
    rules().Bomb();
    rules().ContinueGame(std::vector<Booster>{Booster::BombShield});
    tw.StepSeconds(0.3, kDt);
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(gpm->BombShield(), 1);
    // The bonus shield works although none was owned, and it leaves no item behind in the
    // inventory.
    EXPECT_EQ(Count("BombShield"), 0);
}

// The play scene's transition sets the level up and starts play one second later.
class LightningBoosterTest : public BoosterTest {
  protected:
    void SetUp() override {
        BoosterTest::SetUp();
        // Bottle() takes its bottles from this pool, so it must exist before the first bottle is
        // made.
        controller->bottleContainner->AddComponent<ObjectPoolManager>();
        flash = &engine::GameObject::Create("Flash");
        // The flash starts hidden, so an active flash later means that a strike has switched it
        // on.
        flash->SetActive(false);
        engine::GameObject::Create("ScreenEffectManager")
            .AddComponent<ScreenEffectManager>()
            .lightingEffect = engine::Ref<engine::GameObject>(flash);
        Own(Booster::Lightning, 1);
        UserData::instance->AddBoosterToUse(Booster::Lightning);
        // These tests call Init and StartGame themselves rather than Play, so the level has to be
        // set here.
        sceneManager->param = engine::Value(1);
    }
    void TearDown() override {
        // The pool's cache is static and is emptied before the rest of the scene is taken down.
        ObjectPoolManager::RemoveCahce();
        BoosterTest::TearDown();
    }
    // Places a pooled bottle on the field at height 0. If none can be made, the expectation fails
    // and an empty reference is returned.
    engine::Ref<BottleHanlder> Bottle(const std::string& path, float x) {
        auto* b = ObjectPoolManager::InstanceView<BottleHanlder>(path, {x, 0, 0});
        EXPECT_NE(b, nullptr);
        if (!b) return {};
        b->SetupData(BottleObject(path, {}));
        // A kinematic body is not pulled by gravity, so the bottle stays where the test put it.
        if (b->rb) b->rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return engine::Ref<BottleHanlder>(b);
    }
    // A struck bottle may be destroyed or only switched off, so either counts. An empty reference
    // from a failed Bottle() reads as crashed too.
    static bool Crashed(const engine::Ref<BottleHanlder>& b) {
        return !b || !b->gameObject().activeInHierarchy();
    }
    static constexpr const char* kCat = "Game/Bottle/bottleMeoXanh";
    static constexpr const char* kBomb = "Game/Bottle/bottleLiquidBoom1";
    engine::GameObject* flash = nullptr;
};

TEST_F(LightningBoosterTest, AChosenLightningWaitsForPlayThenStrikesTheFirstHarmlessBottles) {
    // A leftover from an earlier level, set on purpose so that the reset in Init can be seen.
    LighttingEffect::Count = 3;
    gpm->Init();
    EXPECT_EQ(LighttingEffect::Count, 0);  // set-up starts the level's strike count afresh
    tw.StepSeconds(1.0, kDt);
    EXPECT_EQ(Count("Lightning"), 0);  // the item is spent at set-up
    EXPECT_FALSE(flash->activeSelf());
    gpm->StartGame();
    // Half a second of play passes without bottles, so the strike has to wait for a target rather
    // than be used up.
    tw.StepSeconds(0.5, kDt);
    EXPECT_FALSE(flash->activeSelf()) << "an empty field has nothing to strike";

    // Two harmless bottles stand on either side of a harmful one, so sparing the bomb cannot be a
    // matter of its distance from the others.
    const auto cat = Bottle(kCat, -1);
    const auto otherCat = Bottle(kCat, 1);
    const auto bomb = Bottle(kBomb, 0);
    ASSERT_EQ(bomb->useFul, eUseful::Harmful);
    tw.Step(2, kDt);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_TRUE(Crashed(cat));
    EXPECT_TRUE(Crashed(otherCat));
    EXPECT_FALSE(Crashed(bomb)) << "harmful bottles are left alone";
    EXPECT_GT(ScoreManager::Instance().Score(), 0);

    // One strike for one item.
    tw.StepSeconds(1.0, kDt);
    const auto late = Bottle(kCat, 2);
    tw.Step(5, kDt);
    EXPECT_FALSE(Crashed(late));
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(LightningBoosterTest, AReplayBeforePlayStartsDropsTheWaitingStrike) {
    gpm->Init();
    tw.StepSeconds(0.5, kDt);
    // The first set-up took the choice and the item, and this replay makes no new choice, so the
    // waiting strike is not carried over.
    gpm->Replay();
    tw.StepSeconds(1.0, kDt);
    gpm->StartGame();
    const auto cat = Bottle(kCat, 0);
    tw.Step(5, kDt);
    EXPECT_FALSE(Crashed(cat));
    EXPECT_FALSE(flash->activeSelf());
}

// Chosen together, the shield is up a moment after set-up and holds a bomb that comes before
// the lightning has anything to strike.
TEST_F(LightningBoosterTest, AShieldChosenWithLightningArrivesAtSetUpAndHoldsAnEarlyBomb) {
    Own(Booster::BombShield, 1);
    UserData::instance->AddBoosterToUse(Booster::BombShield);
    gpm->Init();
    // Play has not started yet, so the shield must come from set-up alone, while the lightning
    // keeps waiting.
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(gpm->BombShield(), 1);
    EXPECT_EQ(Count("BombShield"), 0);
    EXPECT_EQ(Count("Lightning"), 0);
    // Together with the 0.3 s above this makes the one second between set-up and the start of
    // play.
    tw.StepSeconds(0.7, kDt);
    gpm->StartGame();
    const auto bomb = Bottle(kBomb, 0);
    tw.StepSeconds(0.5, kDt);
    EXPECT_FALSE(flash->activeSelf()) << "a bomb alone is nothing to strike";
    // The bomb is reported to the rules directly; the bottle on the field only serves to show that
    // it draws no strike.
    rules().Bomb();
    EXPECT_TRUE(gpm->isRun);
    EXPECT_FALSE(rules().bombLose);
    EXPECT_EQ(gpm->BombShield(), 0);

    // The lightning still strikes once a harmless bottle is there.
    const auto cat = Bottle(kCat, 1);
    tw.Step(2, kDt);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_TRUE(Crashed(cat));
}

// Uses the plain play scene, since neither a level nor user data is needed for these visuals.
class FlashTest : public PlayFixture {};

TEST_F(FlashTest, AFlashDuringAFlashIsDropped) {
    auto& go = engine::GameObject::Create("ScreenEffectManager");
    auto& flash = engine::GameObject::Create("Flash");
    flash.SetActive(false);
    auto& manager = go.AddComponent<ScreenEffectManager>();
    manager.lightingEffect = engine::Ref<engine::GameObject>(&flash);
    manager.ShowScreenLighting();
    tw.StepSeconds(0.2, kDt);
    // The second call comes at 0.2 s. The flash is still on at 0.48 s and off at 0.53 s, so its
    // end is timed from the first call; a restart would have kept it on for longer.
    manager.ShowScreenLighting();
    tw.StepSeconds(0.28, kDt);
    EXPECT_TRUE(flash.activeSelf());
    tw.StepSeconds(0.05, kDt);
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(FlashTest, AVisualRunTwiceHidesWithTheFirstWait) {
    auto& button = engine::GameObject::Create("ItemButton");
    button.transform().SetPosition({3, 4, 0});
    auto& visual = engine::GameObject::Create("UserItem_Clock").AddComponent<UseUserItemEffect>();
    visual.timeLife = 2;
    // A position other than zero makes the move onto the button visible: Run must reparent the
    // visual and clear its local offset.
    visual.transform().SetLocalPosition({7, 7, 0});
    visual.Run(button.transform());
    EXPECT_EQ(visual.transform().parent(), &button.transform());
    EXPECT_EQ(visual.transform().localPosition(), engine::Vector3{});
    tw.StepSeconds(1.0, kDt);
    // With a life of 2 s and this second run at 1 s, the visual is still shown at 1.95 s and
    // hidden at 2.05 s. A renewed wait would have lasted until 3 s.
    visual.Run(button.transform());
    tw.StepSeconds(0.95, kDt);
    EXPECT_TRUE(visual.gameObject().activeSelf());
    tw.StepSeconds(0.1, kDt);
    EXPECT_FALSE(visual.gameObject().activeSelf());
}

}  // namespace
}  // namespace playtest
