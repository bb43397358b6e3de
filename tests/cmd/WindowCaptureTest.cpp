// Pictures of level 6 played in the game's window under a virtual display, saved by
// `--capture` (scripts/e2e/window runs the game, then this test on its data folder): each
// shows the level's HUD and its drawn pictures (the pause icon, the grass of the ground), and
// bottles fly in at least one (their corks and liquids). Skipped unless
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
// the button builder's blue, the pause icon's white bars), with how much of the region must
// show it. Bottles fly behind the bar, so it stands whole whatever is in flight.
struct HudPiece {
    const char* name;
    Region region;
    Color32 color;
    int tolerance;
    int minPixels;
};
const HudPiece kHud[] = {
    {"the pause button", {450, 30, 520, 100}, {51, 115, 204}, 40, 70 * 70 * 3 / 10},
    {"the pause icon's bars", {468, 40, 506, 90}, {255, 255, 255}, 12, 400},
    {"the score's gold digits", {200, 45, 320, 115}, {255, 209, 51}, 16, 80},
    {"the TIME and BEST captions", {30, 15, 420, 48}, {191, 204, 242}, 16, 60},
};

// The field between the mission row under the bar and the floor the cats walk on.
constexpr Region kField{20, 230, 520, 720};
// A bottle's cork (assets/art/bottles/Glass.svg): 15 to 60 pixels of its exact colour a bottle
// in flight, fewer the more it is turned; a few bottles in one picture pass.
constexpr Color32 kCork{192, 136, 80};
constexpr int kCorkPixels = 40;
// The ground's grass (assets/art/field/Ground.svg) along the floor, across the screen.
constexpr Region kFloorBand{0, 640, 540, 960};
constexpr Color32 kGrass{92, 184, 92};
constexpr int kGrassPixels = 540 * 12;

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
    int mostCork = 0;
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
        const int grass = Count(*image, kFloorBand, [](Color32 p) { return Near(p, kGrass, 10); });
        EXPECT_GE(grass, kGrassPixels) << "the ground's picture is not drawn";
        mostCork =
            std::max(mostCork, Count(*image, kField, [](Color32 p) { return Near(p, kCork, 10); }));
    }
    EXPECT_GE(mostCork, kCorkPixels)
        << "no capture shows a bottle in flight: at most " << mostCork << " of " << Area(kField)
        << " field pixels have a cork's colour";
}

}  // namespace
