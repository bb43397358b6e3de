#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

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
    // The bar runs from x 81 to 459, 120 up from the bottom: its window shows stripes in two
    // blues, and beside it the veil hides what of them sticks out.
    const int row = 960 - 132;
    const auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    const auto stripes = [&](const engine::CapturedImage& frame) {
        std::vector<bool> light;
        int dark = 0;
        for (int x = 84; x < 456; ++x) {
            const Color32 c = frame.At(x, row);
            light.push_back(near(c, {128, 204, 255, 255}));
            dark += near(c, {56, 115, 217, 255}) ? 1 : 0;
        }
        EXPECT_GT(std::count(light.begin(), light.end(), true), 120) << "light stripes";
        EXPECT_GT(dark, 120) << "dark stripes";
        return light;
    };
    const std::vector<bool> before = stripes(img);
    ExpectColour(img, 60, row, {13, 13, 26, 255}, "the veil left of the bar");
    ExpectColour(img, 480, row, {13, 13, 26, 255}, "the veil right of the bar");
    // A moment later the stripes have moved on.
    tw.StepSeconds(0.1);
    const std::vector<bool> after = stripes(Frame("overlay_later"));
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        moved += before[i] != after[i] ? 1 : 0;
    EXPECT_GT(moved, 40) << "the stripes slide";
    bool caption = false;
    for (int x = 200; x < 340 && !caption; ++x)
        caption = img.At(x, 960 - 165).r > 128;
    EXPECT_TRUE(caption) << "the caption above the bar";
    engine::CredentialStore::Reset();
}

}  // namespace
