// Boosters applied at set-up, the screen flash and the item visual.
#include "PlayFixture.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "play/ScreenEffectManager.h"
#include "play/UseUserItemEffect.h"

namespace playtest {
namespace {

using engine::LogLevel;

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
    void Own(Booster b, int n) {
        const std::string name = engine::EnumName(b);
        auto& inv = UserData::instance->Inventory();
        inv.erase(name);
        inv.emplace(name, InventoryInfo(name, n));
    }
    int Count(const std::string& item) {
        const auto& inv = UserData::instance->Inventory();
        const auto it = inv.find(item);
        return it == inv.end() ? 0 : it->second.m_Count;
    }
};

TEST_F(BoosterTest, OnlyOwnedBoostersActAndEachSpendsOne) {
    Own(Booster::BombShield, 2);
    Own(Booster::Lightning, 0);
    UserData::instance->AddBoosterToUse(Booster::BombShield);
    UserData::instance->AddBoosterToUse(Booster::Lightning);
    Play(1);
    EXPECT_TRUE(UserData::instance->onUseBooster->empty());  // the choice is used up
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(gpm->BombShield(), 1);  // the table's value for one shield booster
    EXPECT_EQ(Count("BombShield"), 1);
    EXPECT_EQ(Count("Lightning"), 0);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Booster Lightning is not in the inventory"), 1);
    rules().Bomb();  // the first bomb only breaks the shield
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(gpm->BombShield(), 0);
    // A replay with no new choice applies nothing.
    gpm->Replay();
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(gpm->BombShield(), 0);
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
    rules().Bomb();
    rules().ContinueGame(std::vector<Booster>{Booster::BombShield});
    tw.StepSeconds(0.3, kDt);
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(gpm->BombShield(), 1);
    EXPECT_EQ(Count("BombShield"), 0);
}

class FlashTest : public PlayFixture {};

TEST_F(FlashTest, AFlashDuringAFlashIsDropped) {
    auto& go = engine::GameObject::Create("ScreenEffectManager");
    auto& flash = engine::GameObject::Create("Flash");
    flash.SetActive(false);
    auto& manager = go.AddComponent<ScreenEffectManager>();
    manager.lightingEffect = engine::Ref<engine::GameObject>(&flash);
    manager.ShowScreenLighting();
    tw.StepSeconds(0.2, kDt);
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
    visual.transform().SetLocalPosition({7, 7, 0});
    visual.Run(button.transform());
    EXPECT_EQ(visual.transform().parent(), &button.transform());
    EXPECT_EQ(visual.transform().localPosition(), engine::Vector3{});
    tw.StepSeconds(1.0, kDt);
    visual.Run(button.transform());
    tw.StepSeconds(0.95, kDt);
    EXPECT_TRUE(visual.gameObject().activeSelf());
    tw.StepSeconds(0.1, kDt);
    EXPECT_FALSE(visual.gameObject().activeSelf());
}

}  // namespace
}  // namespace playtest
