/*
 * Shows the HUD popup with a coin reward and follows it to the main menu. The balance changes
 * inside Show, while the label and the flying coins only catch up with it over the next 1.5 s. The
 * fixture loads the login scene, creates the user data with 1000 coins and then places the popups
 * by hand. Loading another scene means placing them again.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/ZQSceneManager.h"
#include "assets/scenes/Scenes.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Label.h"
#include "ui/UIPopupManager.h"
#include "ui/popups/HUD.h"

using engine::SceneManager;

namespace {

constexpr double kDt = 0.01;

class CoinFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kDt);
        UserData::Init();
        UserData::instance->coin = 1000;
        // The end of a level: the play scene's popups over the result dialog.
        PlacePopups();
    }
    // As a scene build places them: the manager wakes once its popups are there.
    void PlacePopups() {
        tw.world().HoldLifecycle();
        engine::GameObject& canvas = assets::scenes::AddPopupCanvas("Scene_ActionPhase");
        tw.world().ReleaseLifecycle();
        tw.world().SyncTree(canvas);
        tw.Step(1, kDt);
    }
    HUD* Popup() {
        // Null if the popup is absent or of another type, so the first test asserts on it before
        // use.
        return dynamic_cast<HUD*>(UIPopupManager::Instance()->GetPopup(UIPopupName::UIHUD));
    }
    engine::TestWorld tw;
};

TEST_F(CoinFlowTest, PaysTheTotalOnceWhileCoinsFlyThenGoesToTheMenu) {
    HUD* hud = Popup();
    ASSERT_NE(hud, nullptr);
    int coinChanges = 0;
    UserData::instance->changeCoinEvent.Add([&](int, int) { ++coinChanges; });
    UIPopupManager::Show(UIPopupName::UIHUD, HUDUIItemFlow(50, 0, 0, {270, 480, 0}), false, false);
    EXPECT_EQ(UIPopupManager::GetCurrentPopup(), hud);
    // The whole reward is in the balance before a single step has run, so the animation has no
    // part in the payment.
    EXPECT_EQ(UserData::instance->coin, 1050);
    EXPECT_EQ(coinChanges, 1);
    EXPECT_TRUE(tw.log().Contains("Add coin 50"));

    // Keeps each new text in order, beginning with the label as it stands before the count.
    std::vector<std::string> shown{hud->coinLb->text};
    // A set of addresses, so a coin seen in many frames counts once.
    std::set<engine::GameObject*> flying;
    for (int i = 0; i < 150; ++i) {
        tw.Step(1, kDt);
        if (hud->coinLb->text != shown.back()) shown.push_back(hud->coinLb->text);
        for (engine::Transform* coin : hud->coinSpr->children())
            if (coin->gameObject().activeSelf()) flying.insert(&coin->gameObject());
    }
    // 50 is split over seven coins in whole numbers, 7 each. Six steps reach 1042, and the last
    // one sets the exact total of 1050 instead of 1049.
    const std::vector<std::string> expected = {"1000", "1007", "1014", "1021",
                                               "1028", "1035", "1042", "1050"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(flying.size(), 7u);  // the pooled coin and six copies
    EXPECT_EQ(hud->coinSpr->childCount(), 7);
    EXPECT_EQ(UserData::instance->coin, 1050);

    // 1.5 s after it showed, the main menu loads through the overlay 0.8 s later.
    auto manager = ZQSceneManager::Instance();
    EXPECT_TRUE(manager->IsChanging());
    ASSERT_TRUE(tw.StepUntil(
        [&] { return SceneManager::GetActiveScene().name == "Scene_MainMenu"; }, 800, kDt));
    // Closing the popup and changing the scene pay nothing more.
    EXPECT_EQ(UserData::instance->coin, 1050);
    EXPECT_EQ(coinChanges, 1);
}

TEST_F(CoinFlowTest, SmallRewardsStepByZeroAndNoParameterDoesNothing) {
    HUD* hud = Popup();
    // 5 / 7 is 0 in whole numbers, so the first six steps leave the label at 1000 and only the
    // last shows 1005.
    UIPopupManager::Show(UIPopupName::UIHUD, HUDUIItemFlow(5, 0, 0, {270, 480, 0}), false, false);
    tw.StepSeconds(0.9, kDt);
    EXPECT_EQ(hud->coinLb->text, "1000");
    tw.StepSeconds(0.6, kDt);
    EXPECT_EQ(hud->coinLb->text, "1005");
    UIPopupManager::HideAll(nullptr);
    tw.StepSeconds(3.0, kDt);

    // Shown without a flow record: no coins and no close.
    SceneManager::LoadSceneImmediate("Scene_Login");
    tw.Step(2, kDt);
    PlacePopups();
    UIPopupManager::Show(UIPopupName::UIHUD, {}, false, false);
    // A flow would have reached the menu after about 2.3 s, so 3 s is enough to show that none has
    // started.
    tw.StepSeconds(3.0, kDt);
    EXPECT_EQ(UserData::instance->coin, 1005);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene_Login");
}

}  // namespace
