// What a player sees of a level's launches: the play camera's frame, off screen, with the
// background and the bottles in flight.
#include <cstdlib>
#include <filesystem>

#include "engine/render/CapturedImage.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "play/BackgroundContainer.h"
#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

int ChangedPixels(const engine::CapturedImage& a, const engine::CapturedImage& b, int y0, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = 0; x < a.width; x += 2) {
            const auto p = a.At(x, y), q = b.At(x, y);
            changed += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return changed;
}

TEST(FlightCaptureTest, BottlesFlyAcrossTheUpperViewOverTheBackground) {
    Field f(42);
    auto window = f.tw.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    assets::scenes::AddPlayCamera();
    assets::scenes::AddBackgroundContainer().LoadBg(Background::Bg3);
    Field::Machines("");  // the shipped machine and pattern tables
    ZQConfigManager::configMachine.reset();
    ZQConfigManager::configPattern.reset();
    f.machines->InitBottles({BottleData{BottleType::MeoXanh, 2}, BottleData{BottleType::MeoCu, 1},
                             BottleData{BottleType::Bomb, 1}});
    f.machines->InitPatterns({{3}});
    f.machines->StartAllMachine();
    f.tw.StepSeconds(0.5);
    const auto empty = engine::ScreenCapture::Capture(f.tw.world());
    ASSERT_TRUE(empty.has_value());
    f.tw.StepSeconds(4.3);
    const auto flying = engine::ScreenCapture::Capture(f.tw.world());
    ASSERT_TRUE(flying.has_value());
    if (const char* dir = std::getenv("TAVIMOR_FRAMES")) {
        empty->SavePng(std::filesystem::path(dir) / "flight_empty.png");
        flying->SavePng(std::filesystem::path(dir) / "flight.png");
    }
    // Bottles show in the view's upper half, which held only the background before.
    EXPECT_GT(ChangedPixels(*empty, *flying, 0, 480), 200);
}

}  // namespace
}  // namespace machines_test
