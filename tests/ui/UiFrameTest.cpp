// Frames of the HUD during play and of the gift popup, drawn through a hidden window on
// SDL's off-screen driver at the phone's 540 x 960.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "assets/hud/Hud.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "tests/play/PlayFixture.h"
#include "ui/GiftContent.h"
#include "ui/UIPopupManager.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIHubGameScore.h"

namespace {

void Keep(const engine::CapturedImage& img, engine::TestWorld& tw, const char* name) {
    EXPECT_TRUE(img.SavePng(tw.dataDir() / name));
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    if (std::filesystem::is_directory(build)) img.SavePng(build / name);
}

int Brightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}

// Pixels in the box that differ clearly from its top-left corner: something is drawn there.
int Marks(const engine::CapturedImage& img, int x0, int y0, int x1, int y1) {
    const engine::Color32 ref = img.At(x0, y0);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color32 c = img.At(x, y);
            if (std::abs(Brightness(c) - Brightness(ref)) > 120) ++n;
        }
    return n;
}

class HudFrameTest : public playtest::PlayFixture {
  protected:
    void SetUp() override {
        window_ = tw.OpenOffscreenWindow();
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        PlayFixture::SetUp();
        camera->SetBackgroundColor(engine::Color(0.35f, 0.55f, 0.4f, 1));
        hud = &assets::hud::AddGameHud();
        gpm->uiContainer = engine::Ref<GameUIHandler>(hud);
        tw.Step();
    }
    std::unique_ptr<engine::WindowBackend> window_;
    GameUIHandler* hud = nullptr;
};

TEST_F(HudFrameTest, TheHudDuringPlay) {
    Play(1);
    gpm->SetBombShield(2);
    ScoreManager::Instance().AddScore(8, 1);
    tw.StepSeconds(2.0, kDt);
    ASSERT_EQ(hud->uiScore->scoreLabel->text, "8");
    const auto img = engine::ScreenCapture::Capture(tw.world());
    ASSERT_TRUE(img);
    Keep(*img, tw, "hud_play.png");
    ASSERT_EQ(img->width, 540);

    // The bars are dark over the green field, the field between them shows through.
    EXPECT_LT(Brightness(img->At(270, 4)), 150);
    EXPECT_LT(Brightness(img->At(270, 955)), 150);
    const engine::Color32 field = img->At(270, 600);
    EXPECT_GT(field.g, field.r);
    // The score, the clock, the best score, the mission and the shields are drawn.
    EXPECT_GT(Marks(*img, 200, 60, 340, 125), 40);   // score digits
    EXPECT_GT(Marks(*img, 20, 60, 150, 125), 40);    // clock
    EXPECT_GT(Marks(*img, 230, 140, 310, 215), 40);  // mission icon and count
    EXPECT_GT(Marks(*img, 380, 860, 520, 940), 40);  // shield counter
    // The pause button is a blue square at the top right.
    const engine::Color32 pause = img->At(480, 30);
    EXPECT_GT(pause.b, pause.r);
}

class GiftFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = tw.OpenOffscreenWindow();
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        tavimor::RegisterAll();
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configBooster, {"Config/ConfigBooster"});
        // Through the title scene, so the menu has its boot objects and stays.
        engine::SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2);
        engine::SceneManager::LoadSceneImmediate("Scene_MainMenu");
        tw.Step(2);
        UserData::Init();
    }
    void TearDown() override { ZQConfigManager::configBooster.reset(); }
    engine::TestWorld tw;
    std::unique_ptr<engine::WindowBackend> window_;
};

TEST_F(GiftFrameTest, TheGiftPopupAboveItsBackground) {
    auto before = engine::ScreenCapture::Capture(tw.world());
    ASSERT_TRUE(before);
    UIPopupManager::Show(UIPopupName::UIGift,
                         std::vector<GiftContent>{GiftContent(Booster::BombShield, 3)}, true, true);
    tw.StepSeconds(2.0);
    const auto img = engine::ScreenCapture::Capture(tw.world());
    ASSERT_TRUE(img);
    Keep(*img, tw, "gift_popup.png");

    // Outside the frame the veil darkens the menu; the frame itself is drawn over it.
    EXPECT_LT(Brightness(img->At(20, 20)), Brightness(before->At(20, 20)) * 0.5 + 1);
    const engine::Color32 frame = img->At(60, 480);
    EXPECT_GT(frame.b, frame.r);
    EXPECT_GT(Brightness(frame), Brightness(img->At(20, 480)));
    // The title, the card and the button are drawn.
    EXPECT_GT(Marks(*img, 100, 180, 440, 260), 100);  // "Congratulations!"
    EXPECT_GT(Marks(*img, 180, 300, 360, 520), 400);  // the card
    const engine::Color32 button = img->At(160, 700);
    EXPECT_GT(button.g, button.r);
}

}  // namespace
