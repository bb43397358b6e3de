// A frame of bottles of several kinds, drawn through a hidden window on SDL's off-screen
// driver: each kind shows its own colour, and its glow shows behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "BottleFieldFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"

namespace {

class BottleFrameTest : public BottleFieldTest {
  protected:
    void SetUp() override {
        window_ = world.OpenOffscreenWindow();
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        BottleFieldTest::SetUp();
        engine::Camera::main()->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.15f, 1));
    }
    // A bottle standing still where it was put, glowing.
    BottleHanlder* Stand(const std::string& name, engine::Vector3 at) {
        BottleHanlder* b = Launch(name, at, {0, 1, 0}, 0);
        if (!b) return nullptr;
        b->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        return b;
    }
    std::unique_ptr<engine::WindowBackend> window_;
};

TEST_F(BottleFrameTest, KindsAreDrawnDistinctWithTheirGlow) {
    const char* kinds[] = {"bottleMeoXanh",     "bottleMeoDom",      "bottleClock_Red",
                           "bottleClock_Black", "bottleLiquidBoom1", "bottleStar1",
                           "bottleIce3",        "bottleBox_Up",      "bottleDog1",
                           "bottleBone1",       "bottleFrenzy",      "bottlePhanThan_BR"};
    std::vector<BottleHanlder*> shown;
    for (int i = 0; i < 12; ++i) {
        const float x = -3.6f + 2.4f * static_cast<float>(i % 4);
        const float y = 5.0f - 5.0f * static_cast<float>(i / 4);
        shown.push_back(Stand(kinds[i], {x, y, 0}));
        ASSERT_NE(shown.back(), nullptr) << kinds[i];
    }
    shown[0]->AddBottleEffect(eBottleEffect::Neon);
    world.Step(2);
    const auto img = engine::ScreenCapture::Capture(world.world());
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->SavePng(world.dataDir() / "bottle_kinds.png"));
    // Kept beside the build for a look, when there is one.
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    if (std::filesystem::is_directory(build)) img->SavePng(build / "bottle_kinds.png");

    // The liquid's centre in screen pixels: 48 pixels a unit, the origin at the centre.
    std::set<std::tuple<int, int, int>> colours;
    for (int i = 1; i < 12; ++i) {
        const engine::Vector3 p = shown[static_cast<std::size_t>(i)]->transform().position();
        const int sx = 270 + static_cast<int>(p.x * 48);
        const int sy = 480 - static_cast<int>(p.y * 48) + 18;  // below the label
        const engine::Color32 c = img->At(sx, sy);
        colours.insert({c.r / 16, c.g / 16, c.b / 16});
        // The glow shows beside the bottle: green for a good one, red for a bad one.
        const engine::Color32 g = img->At(sx + 25, sy - 18);
        const bool harmful = shown[static_cast<std::size_t>(i)]->useFul == eUseful::Harmful;
        EXPECT_GT(harmful ? g.r : g.g, 60) << kinds[i];
    }
    EXPECT_GE(colours.size(), 9u);
}

}  // namespace
