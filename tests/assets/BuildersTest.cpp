#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "assets/builders/Builders.h"
#include "cmd/GameRegistration.h"
#include "engine/core/Paths.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/ScreenCapture.h"
#include "app/ZQSceneManager.h"
#include "app/ZQScenes.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/CredentialStore.h"
#include "engine/testing/TestWorld.h"

#include "TestSettings.h"

using assets::Anchors;
using engine::Color;
using engine::Color32;

namespace {

// A small dialog described with the builders, drawn at the reference screen size off-screen.
class BuildersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        window_ = tw.OpenOffscreenWindow();
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        assets::AddMainCamera().SetBackgroundColor(Color(0, 0, 0, 1));
    }
    engine::CapturedImage Frame(const char* name) {
        tw.Step(2);
        auto frame = engine::ScreenCapture::Capture(tw.world());
        EXPECT_TRUE(frame.has_value());
        // Set to look at the frames.
        if (const char* dir = std::getenv("TAVIMOR_CAPTURE_DIR"); frame && dir)
            frame->SavePng(std::string(dir) + "/" + name + ".png");
        return frame.value_or(engine::CapturedImage{});
    }
    engine::TestWorld tw;
    std::unique_ptr<engine::WindowBackend> window_;
};

void ExpectColour(const engine::CapturedImage& img, int x, int y, Color32 want, const char* what) {
    const Color32 got = img.At(x, y);
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
}

TEST_F(BuildersTest, ADialogLandsWhereItsAnchorsSay) {
    auto& canvas = assets::AddCanvas("Canvas", 10).gameObject();
    auto& frame = assets::AddPanel(canvas, "Frame", Color(0, 0, 1, 1), Anchors::Center({400, 500}));
    assets::AddPanel(frame.gameObject(), "TitleBar", Color(1, 0, 0, 1), Anchors::Top(80));
    assets::AddText(frame.gameObject(), "Title", "Settings", 36, Anchors::Top(80));
    int clicks = 0;
    assets::AddButton(
        frame.gameObject(), "Close", "OK", Anchors::Bottom(90, 30), [&] { ++clicks; },
        Color(0, 1, 0, 1));
    const engine::CapturedImage img = Frame("builders");
    ASSERT_EQ(img.width, 540);
    // Image rows count from the top: the frame spans x 70..470 and y 230..730.
    ExpectColour(img, 20, 480, {0, 0, 0, 255}, "outside the frame");
    ExpectColour(img, 100, 450, {0, 0, 255, 255}, "the frame");
    ExpectColour(img, 100, 260, {255, 0, 0, 255}, "the title bar along the frame's top");
    // The button's picture shades its colour a little from top to bottom.
    const Color32 button = img.At(100, 650);
    EXPECT_TRUE(button.r < 30 && button.g > 200 && button.b < 30)
        << "the button 30 up from the frame's bottom";
    ExpectColour(img, 100, 715, {0, 0, 255, 255}, "below the button");
}

// Half-way through a scene change the overlay covers the screen with its veil and caption.
TEST_F(BuildersTest, TheLoadingOverlayCoversTheScreenDuringALoad) {
    assets_test::UseDeploymentSettings();
    engine::SceneManager::LoadSceneImmediate(std::string(ZQScenes::MainMenu));
    tw.Step(2);
    ZQSceneManager::Instance()->LoadSceneWithLoading(std::string(ZQScenes::Map), engine::Value(),
                                                     0.0f);
    tw.StepSeconds(0.6);
    const engine::CapturedImage img = Frame("overlay");
    ExpectColour(img, 40, 100, {13, 13, 26, 255}, "the veil, fully faded in");
    // The bar runs from x 81 to 459, 120 up from the bottom; its slider sits at the left end.
    ExpectColour(img, 300, 960 - 132, {51, 56, 82, 255}, "the bar's track");
    ExpectColour(img, 100, 960 - 132, {115, 191, 255, 255}, "the slider");
    bool caption = false;
    for (int x = 200; x < 340 && !caption; ++x)
        caption = img.At(x, 960 - 165).r > 128;
    EXPECT_TRUE(caption) << "the caption above the bar";
    engine::CredentialStore::Reset();
}

}  // namespace
