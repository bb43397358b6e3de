/*
 * Presses two buttons, or one button twice, within a frame and checks that the result is that of a
 * single press. Each test opens its dialog, notes the values that the press may change, presses,
 * and steps until the dialog has done its work. Coins, lives, inventory, the controller's
 * initCount and log lines show how often an action really ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "tests/ui/MenuFixture.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/dialogs/UIBuyBooster.h"
#include "ui/dialogs/UIEndLose.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/tutorial/Tutorial.h"

using uitest::MenuFixture;

// Two fingers on a dialog's buttons in the same frame, before its slide away has begun: each
// dialog pays or starts a level at most once, by its own guard.
namespace {

class DoublePressTest : public MenuFixture {
  protected:
    // Counts log lines by their text, so clearing the log starts the count again. Callers compare
    // with a number taken earlier in the same pass.
    int LevelLoads() {
        return tw.log().Count(engine::LogLevel::Info, ">>> Load scene action: Scene_ActionPhase");
    }
};

TEST_F(DoublePressTest, BuyingABoosterTwiceInOneFrameBuysOnePack) {
    auto* dialog = OpenLightningPurchase();
    ASSERT_NE(dialog, nullptr);
    auto* buy = Current<UIBuyBooster>();
    // Read before the press, because afterwards the purchase dialog is no longer the current one.
    const int price = buy->config->price;
    const int pack = buy->config->amount;
    DoubleTap("Canvas/UIBuyBooster/Frame/Buy");
    tw.StepSeconds(1.5, kDt);
    EXPECT_EQ(UserData::instance->coin, 1000 - price);
    EXPECT_EQ(UserData::instance->Inventory().at("Lightning").m_Count, pack);
    // Both presses reached the dialog and were logged. The single pack is therefore the guard's
    // work and not the result of a lost tap.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Buy booster"), 2);
    EXPECT_EQ(Current<UIEnterGameDlg>(), dialog);
}

// Replay and Continue pressed together, in either order: the first one wins, and the other
// neither pays coins nor starts a level.
TEST_F(DoublePressTest, ReplayAndContinueTogetherDoOnlyTheFirst) {
    for (const bool replayFirst : {true, false}) {
        SCOPED_TRACE(replayFirst ? "Replay first" : "Continue first");
        // Starting a level costs a life, so each pass begins with the same supply.
        UserData::instance->stamina = 5;
        PlayLevel(3);
        const int coins = UserData::instance->coin;
        // Taken after PlayLevel, so that the level it starts is not counted as a replay.
        const int loads = LevelLoads();
        GamePlayManager::instance->uiContainer->OnGameEnd(true, 0, 1);
        tw.StepSeconds(2.6, kDt);
        ASSERT_NE(Current<UIEndWinDlg>(), nullptr);
        const std::string replay = "Canvas/UIEndWin/Frame/Replay";
        const std::string next = "Canvas/UIEndWin/Frame/Continue";
        if (replayFirst)
            TapTogether(replay, next);
        else
            TapTogether(next, replay);
        tw.StepSeconds(1.0, kDt);
        if (replayFirst) {
            // The HUD popup is what pays the coins, so it must not appear when Replay came first.
            EXPECT_FALSE(tw.log().Contains("show UI: UIHUD"));
            ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
            EXPECT_EQ(LevelLoads(), loads + 1);
            EXPECT_EQ(UserData::instance->coin, coins);
        } else {
            ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
            EXPECT_EQ(LevelLoads(), loads);
            // The reward may be nothing, so the check only rules out a loss.
            EXPECT_GE(UserData::instance->coin, coins);
        }
        engine::SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kDt);
        // Without this, a HUD line from one pass could be found by the next one's check that no
        // HUD was shown.
        tw.log().Clear();
    }
}

TEST_F(DoublePressTest, TheLoseDialogsYesTwiceInOneFrameReplaysOnce) {
    UserData::instance->stamina = 5;
    PlayLevel(3);
    UIPopupManager::Show(UIPopupName::UIEndLose, {}, true, true);
    tw.StepSeconds(1.0, kDt);
    ASSERT_NE(Current<UIEndLose>(), nullptr);
    const int lives = UserData::instance->stamina;
    // This replay sets the level up again on the controller, so set-ups are counted here instead
    // of scene loads.
    const int setUps = GamePlayManager::instance->initCount;
    DoubleTap("Canvas/UIEndLose/Frame/Yes");
    tw.StepSeconds(1.5, kDt);
    // A second accepted press would add two set-ups and take two lives.
    EXPECT_EQ(GamePlayManager::instance->initCount, setUps + 1);
    EXPECT_EQ(UserData::instance->stamina, lives - 1);
}

}  // namespace
