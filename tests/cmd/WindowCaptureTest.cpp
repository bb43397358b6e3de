// Pictures of level 6 played in the game's window under a virtual display, saved by
// `--capture` (scripts/e2e/window runs the game, then this test on its data folder): each
// shows the level's HUD, and bottles fly in at least one. Skipped unless
// TAVIMOR_WINDOW_CAPTURES names that folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/CapturedImage.h"

namespace fs = std::filesystem;
using engine::CapturedImage;
using engine::Color32;

namespace {

struct Region {
    int left, top, right, bottom;  // pixels from the top left, right and bottom excluded
};

bool Near(Color32 p, Color32 c, int tolerance) {
    const auto off = [](int a, int b) { return a > b ? a - b : b - a; };
    return off(p.r, c.r) <= tolerance && off(p.g, c.g) <= tolerance && off(p.b, c.b) <= tolerance;
}

int Count(const CapturedImage& image, Region r, const std::function<bool(Color32)>& is) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += is(image.At(x, y)) ? 1 : 0;
    return n;
}

int Area(Region r) {
    return (r.right - r.left) * (r.bottom - r.top);
}

// The top bar's pieces, each a region and a colour of the HUD's art (assets/hud/TopBar.cpp,
// the button builder's blue), with how much of the region must show it. Bottles fly behind
// the bar, so it stands whole whatever is in flight.
struct HudPiece {
    const char* name;
    Region region;
    Color32 color;
    int tolerance;
    int minPixels;
};
const HudPiece kHud[] = {
    {"the pause button", {450, 30, 520, 100}, {51, 115, 204}, 12, 70 * 70 * 6 / 10},
    {"the score's gold digits", {200, 45, 320, 115}, {255, 209, 51}, 16, 80},
    {"the TIME and BEST captions", {30, 15, 420, 48}, {191, 204, 242}, 16, 60},
};

// The field between the mission row under the bar and the floor the cats walk on.
constexpr Region kField{20, 230, 520, 720};
// The liquids of the bottles level 6 fires, each kind its own placeholder colour
// (assets/templates/BottleTemplates.cpp): the cats Xanh, Cu, Dom and EmBe, the star, frenzy.
const Color32 kLiquids[] = {{77, 153, 255},  {140, 115, 77}, {242, 153, 51},
                            {255, 217, 153}, {255, 204, 26}, {255, 77, 204}};
// A whole bottle shows some 2,500 pixels of liquid, a cat falling from a broken one some
// 1,000 of its colour: more than half a bottle.
constexpr int kBottlePixels = 1500;

bool IsLiquid(Color32 p) {
    return std::any_of(std::begin(kLiquids), std::end(kLiquids),
                       [&](Color32 c) { return Near(p, c, 6); });
}

std::vector<fs::path> Captures(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("capture-", 0) == 0 && entry.path().extension() == ".png")
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(WindowCaptures, ShowTheHudAndBottlesInFlight) {
    const char* dir = std::getenv("TAVIMOR_WINDOW_CAPTURES");
    if (!dir || !*dir) GTEST_SKIP() << "TAVIMOR_WINDOW_CAPTURES is not set (scripts/e2e/window)";
    const std::vector<fs::path> captures = Captures(dir);
    ASSERT_GE(captures.size(), 3u) << "too few captures in " << dir;
    int mostLiquid = 0;
    for (const fs::path& path : captures) {
        SCOPED_TRACE(path.filename().string());
        const auto image = CapturedImage::LoadPng(path);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 540);
        ASSERT_EQ(image->height, 960);
        for (const HudPiece& piece : kHud) {
            const int n = Count(*image, piece.region,
                                [&](Color32 p) { return Near(p, piece.color, piece.tolerance); });
            EXPECT_GE(n, piece.minPixels) << "missing: " << piece.name;
        }
        mostLiquid = std::max(mostLiquid, Count(*image, kField, IsLiquid));
    }
    EXPECT_GE(mostLiquid, kBottlePixels)
        << "no capture shows a bottle in flight: at most " << mostLiquid << " of " << Area(kField)
        << " field pixels have a bottle's colour";
}

}  // namespace
