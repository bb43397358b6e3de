// The title, the main menu with its level grid and the main dialogs as a player sees them,
// drawn by the off-screen renderer at the phone's 540 x 960.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/StaminaCounter.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "records/Booster.h"
#include "tests/ui/MenuFixture.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/hud/GameUIHandler.h"

namespace {

// Walks the title, the menu and the play scene by taps and saves a picture at each stop. A test
// fails when a picture does not come, has the wrong size or a checked step goes astray; what the
// picture shows is not compared, so a changed look has to be judged by eye. The steps after a tap
// give a dialog time to move before it is drawn or tapped again.
class MenuFramesTest : public uitest::MenuFixture {
  protected:
    void SetUp() override {
        // Opened before the base loads the title scene. With no window the skip returns here, so
        // the base set-up never runs; the base tear-down only resets the time scale and needs none
        // of it.
        window = tw.OpenOffscreenWindow();
        if (!window) GTEST_SKIP() << "no off-screen video driver";
        MenuFixture::SetUp();
    }
    // Saves the frame as build/<name>.png (and in the test's data folder); answers whether
    // it came at the phone's size.
    bool Capture(const std::string& name) {
        const auto img = engine::ScreenCapture::Capture(tw.world());
        if (!img) return false;
        img->SavePng(tw.dataDir() / (name + ".png"));
        // The second copy is written only if the folder exists; it is not created.
        const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
        if (std::filesystem::is_directory(build)) img->SavePng(build / (name + ".png"));
        // Checked after saving, so a picture of the wrong size is still on disk to look at.
        return img->width == 540 && img->height == 960;
    }
    std::unique_ptr<engine::WindowBackend> window;
};

TEST_F(MenuFramesTest, TitleMenuAndDialogs) {
    tw.StepSeconds(1.5, kDt);
    EXPECT_TRUE(Capture("menu_title"));
    ToMainMenu();
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_main"));

    Tap("MenuCanvas/BottomCenter/Classic");
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_pregame"));
    // Closed before the next menu button is tapped: a tap beside an open dialog lands on its veil.
    Tap("Canvas/UIEnterGame/Frame/Home");
    tw.StepSeconds(1.0, kDt);

    Tap("MenuCanvas/TopBar/Setting");
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_settings"));
    Tap("Canvas/UISetting/Frame/Close");
    tw.StepSeconds(1.0, kDt);

    Tap("MenuCanvas/TopBar/Lives");
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_lives"));
    Tap("Canvas/UIMoreLive/Frame/Home");
    tw.StepSeconds(1.0, kDt);

    Tap("MenuCanvas/LevelChoose/Grid/3");
    ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
    tw.StepSeconds(3.0, kDt);
    // Ends the level directly, without playing it out.
    GamePlayManager::instance->uiContainer->OnGameEnd(true, 0, 1);
    tw.StepSeconds(3.0, kDt);
    ASSERT_NE(Current<UIEndWinDlg>(), nullptr);
    EXPECT_TRUE(Capture("menu_result"));
}

// The loading overlay's bar half-way through a load, the settings after choosing another
// language, and the lives refill as its heart bursts.
TEST_F(MenuFramesTest, LoadingLanguageAndRefill) {
    tw.StepSeconds(1.1, kDt);
    Tap("Canvas/Group/Play");
    // The picture must come before ArriveAt, which returns only once the scene change has
    // finished.
    tw.StepSeconds(0.8, kDt);
    EXPECT_TRUE(Capture("menu_loading"));
    ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
    tw.StepSeconds(0.3, kDt);

    Tap("MenuCanvas/TopBar/Setting");
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UISetting/Frame/SettingPanel/Language/Choice");
    tw.StepSeconds(0.2, kDt);
    EXPECT_TRUE(Capture("menu_settings_language"));
    Tap("Canvas/UISetting/Frame/SettingPanel/Language/Choice");
    Tap("Canvas/UISetting/Frame/Close");
    tw.StepSeconds(1.0, kDt);

    // Takes five lives before the dialog opens, so a full count of 5 drops to 0 and the refill is
    // offered.
    StaminaCounter::UpdateStamina(-5);
    Tap("MenuCanvas/TopBar/Lives");
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UIMoreLive/Frame/Refill");
    // The count shrinks for 0.15 s and grows for 0.3 s, so the heart bursts at about 0.45 s; the
    // pre-game dialog follows 1.5 s later. 0.7 s falls between the two.
    tw.StepSeconds(0.7, kDt);
    EXPECT_TRUE(Capture("menu_refill"));
}

TEST_F(MenuFramesTest, PlaySceneDialogs) {
    ToMainMenu();
    Tap("MenuCanvas/LevelChoose/Grid/5");
    ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
    ASSERT_TRUE(tw.StepUntil(
        [] { return GamePlayManager::instance && GamePlayManager::instance->IsRunning(); }, 300,
        kDt));
    Tap("HudCanvas/Top/Pause");
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_pause"));
    Tap("Canvas/UIPauseGame/Frame/Replay");
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_retry"));
    UIPopupManager::HideAll(nullptr);
    tw.StepSeconds(1.0, kDt);
    // Set before the dialog is shown, so that it opens with this count in place.
    GamePlayManager::instance->resultManager->numLose = 3;
    UIPopupManager::Show(UIPopupName::UIEndLose2, {}, true, true);
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_continue"));
    UIPopupManager::Show(UIPopupName::UIBuyBooster, Booster::Lightning, true, false);
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(Capture("menu_buy"));
}

}  // namespace
