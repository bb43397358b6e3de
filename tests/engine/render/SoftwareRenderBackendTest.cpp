// The CPU compositor: it draws what SDL's renderer draws, and strange geometry (off the
// target, huge, empty, NaN) neither crashes nor touches memory outside the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/GpuProbe.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A picture with soft edges and colour in every channel, so that sampling, tint and blending
// all show.
std::shared_ptr<const Sprite> Picture(int w, int h, const char* name) {
    // Pixels are rows of four bytes, red, green, blue, alpha. The cast comes first so that the
    // whole product is worked out in size_t.
    CapturedImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Measured at the pixel's centre, hence the half. The single pixel of a 1 x 1 picture
            // gets dx = dy = 0 and so counts as the centre.
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) * 2;  // 0 centre, 1 edge midpoints
            // Red runs from 0 in the first column to 255 in the last. The max keeps a picture one
            // pixel wide from dividing by zero.
            p[0] = static_cast<std::uint8_t>(255 * x / std::max(1, w - 1));
            p[1] = static_cast<std::uint8_t>(255 * y / std::max(1, h - 1));
            p[2] = ((x / 8 + y / 8) % 2) ? 220 : 40;
            // Opaque up to r = 0.2, then fading to nothing at r = 1.2. Near the edge midpoints
            // alpha is about 51, and in the corners, where r nears 1.41, the clamp holds it at 0.
            p[3] = static_cast<std::uint8_t>(std::clamp(1.2f - r, 0.0f, 1.0f) * 255);
        }
    return Sprite::FromTexture(img, {0.5f, 0.5f}, 100, name);
}

std::shared_ptr<const Sprite> Opaque(int w, int h) {
    // Every byte starts at 255 and the loop rewrites red alone, so alpha stays full.
    CapturedImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255)};
    // Red follows the pixel's index, wrapped at 251. In a picture 100 wide, row 1 starts at 100
    // and row 3 at 300 - 251 = 49, so neighbouring rows differ and a shifted row would show.
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        img.rgba[i] = static_cast<std::uint8_t>((i / 4) % 251);
    return Sprite::FromTexture(img, {0.5f, 0.5f}, 100, "opaque");
}

// The corners (bottom-left, top-left, top-right, bottom-right) of a w x h box centred at c,
// turned by `degrees`.
void Box(Vector2 c, float w, float h, float degrees, Vector2 (&out)[4]) {
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    // Y grows downwards, so the bottom corners are the ones with +h / 2. The order must stay as it
    // is, because the quads built from these corners are textured by position in the array.
    const Vector2 local[4] = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        out[i] = {c.x + local[i].x * cs - local[i].y * sn, c.y + local[i].x * sn + local[i].y * cs};
}

// A busy frame: a background, pictures turned, scaled, tinted and faded, a flipped one, a
// solid panel, a sliced image, a text.
DrawList BusyFrame(const std::shared_ptr<const Sprite>& pic,
                   const std::shared_ptr<const Sprite>& bg) {
    DrawList list;
    Vector2 q[4];
    // Spans (-10, -10) to (330, 250), ten pixels beyond each side of the 320 x 240 target the list
    // is drawn on.
    Box({160, 120}, 340, 260, 0, q);  // scaled up, past every edge
    list.AddSpriteQuad(bg, q, Color::white());
    // For the 64 x 48 picture the test passes in, this covers x 48 to 112 and y 46 to 94: whole
    // pixels, one texel to each.
    Box({80, 70}, 64, 48, 0, q);  // its own size
    list.AddSpriteQuad(pic, q, Color::white());
    Box({200, 70}, 90, 70, 30, q);
    list.AddSpriteQuad(pic, q, Color(1, 0.6f, 0.3f, 1));
    Box({120, 150}, 40, 30, -50, q);  // scaled down, faded
    list.AddSpriteQuad(pic, q, Color(1, 1, 1, 0.5f));
    Box({250, 170}, 64, 48, 0, q);
    list.AddSpriteQuad(pic, q, Color(0.2f, 1, 0.2f, 0.7f), true, false);
    Box({60, 200}, 80, 40, 0, q);
    list.AddSolidQuad(q, Color(0.1f, 0.2f, 0.8f, 0.6f));
    // Nine slices of the picture: corners kept, the middle stretched.
    const float xs[4] = {150, 166, 234, 250}, ys[4] = {200, 212, 228, 240};
    // A quarter of a 64 x 48 picture is 16 x 12 texels, which is the size of each corner slice on
    // screen (150 to 166, 200 to 212). The middle slice puts 32 x 24 texels on 68 x 16 pixels.
    const float us[4] = {0, 0.25f, 0.75f, 1}, vs[4] = {0, 0.25f, 0.75f, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Positions and texture coordinates both go bottom-left, top-left, top-right,
            // bottom-right, as Box gives them. If one order changed without the other, the slice
            // would come out turned or mirrored.
            const Vector2 c[4] = {
                {xs[i], ys[j + 1]}, {xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}};
            const Vector2 uv[4] = {
                {us[i], vs[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}};
            list.AddQuad(DrawKind::Sprite, c, uv, Color(1, 1, 1, 0.9f)).sprite = pic;
        }
    // With no font the frame simply has no text. Both back ends are given the same list, so the
    // comparison still holds.
    if (FontLibrary::Available()) {
        const float w = FontLibrary::MeasureWidth("Score 1234", 20);
        const float h = FontLibrary::LineHeight(20);
        const Vector2 c[4] = {{20, 20 + h}, {20, 20}, {20 + w, 20}, {20 + w, 20 + h}};
        list.AddTextQuad("Score 1234", 20, c, Color(1, 0.9f, 0.2f, 1));
    }
    return list;
}

struct Difference {
    double mean = 0;
    int p99 = 0;
};

// Measures how far two pictures differ over red, green and blue, leaving alpha out. It walks a's
// bytes and reads b at the same index, so both must have the same size and must not be empty.
Difference Compare(const CapturedImage& a, const CapturedImage& b) {
    std::vector<int> d;
    d.reserve(a.rgba.size());
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        if (i % 4 == 3) continue;
        // The bytes are promoted to int before the subtraction, so 10 - 200 gives -190 and not a
        // wrapped value.
        d.push_back(std::abs(a.rgba[i] - b.rgba[i]));
        sum += d.back();
    }
    std::sort(d.begin(), d.end());
    // Once sorted, the entry 99 hundredths of the way along is the 99th percentile. A 320 x 240
    // picture gives 230400 values, so it is entry 228096.
    return {sum / static_cast<double>(d.size()), d[d.size() * 99 / 100]};
}

TEST(SoftwareRenderBackend, DrawsABusyFrameAsSdlDoes) {
    TestWorld tw;
    const auto pic = Picture(64, 48, "pic");
    const auto bg = Opaque(100, 80);
    const DrawList list = BusyFrame(pic, bg);
    const Color clear(0.1f, 0.1f, 0.15f, 1);
    auto ours = SoftwareRenderBackend::Offscreen(320, 240);
    auto sdl = SdlRenderBackend::Offscreen(320, 240);
    ASSERT_TRUE(ours && sdl);
    ours->Draw(list, clear);
    sdl->Draw(list, clear);
    const auto a = ours->Capture(), b = sdl->Capture();
    ASSERT_TRUE(a && b);
    // The sizes are asserted before Compare runs, since it indexes both pictures by the length of
    // the first.
    ASSERT_EQ(a->width, 320);
    ASSERT_EQ(a->height, 240);
    const Difference diff = Compare(*a, *b);
    // SDL's software renderer samples turned pictures nearest-texel where ours blends four
    // texels, so edges differ a little; a wrong channel, tint or blend would differ everywhere.
    EXPECT_LT(diff.mean, 2.0);
    // The mean catches a small error spread over the whole frame. This limit catches a large one
    // on more than about a hundredth of the values, which a low mean could hide.
    EXPECT_LT(diff.p99, 24);
    // The two pictures are written only when a check above has failed, next to the data directory,
    // so that they can be looked at side by side.
    if (::testing::Test::HasFailure()) {
        a->SavePng(tw.dataDir().parent_path() / "compositor-ours.png");
        b->SavePng(tw.dataDir().parent_path() / "compositor-sdl.png");
    }
    // The next frame draws the same (the scaled background now comes from its kept copy).
    ours->Draw(list, clear);
    ours->Draw(list, clear);
    // After three draws of the same list there is still one scaled copy, so redrawing reuses it
    // and does not add another.
    EXPECT_EQ(ours->scaledPictureCount(), 1u);
    const auto again = ours->Capture();
    ASSERT_TRUE(again);
    // Ten times tighter than the limit against SDL, because here the compositor is compared with
    // itself.
    EXPECT_LT(Compare(*again, *a).mean, 0.2);
}

// Draws the list on a small target and answers its picture.
CapturedImage DrawSmall(const DrawList& list, int w = 40, int h = 30) {
    // Each call makes a new back end, so no kept picture or text passes from one case to the next.
    // The capture is copied out before the back end is destroyed.
    auto b = SoftwareRenderBackend::Offscreen(w, h);
    b->Draw(list, Color::black());
    return *b->Capture();
}

// Alpha is not compared, so the alpha in c makes no difference to the count.
int CountColor(const CapturedImage& img, Color32 c) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Color32 p = img.At(x, y);
            n += p.r == c.r && p.g == c.g && p.b == c.b;
        }
    return n;
}

TEST(SoftwareRenderBackend, StrangeGeometryStaysInsideTheTarget) {
    TestWorld tw;
    const auto pic = Picture(16, 16, "pic");
    const auto one = Picture(1, 1, "one");
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        // One triangle a case: positions and uvs are read with the same index and need the same
        // length.
        std::vector<Vector2> positions;
        std::vector<Vector2> uvs;
        bool solid;
        bool blended = false;  // a colour a vertex, so the tint is worked out per pixel
    };
    // The bottom-left, top-left and top-right of the whole picture, in Box's order without its
    // fourth corner.
    const std::vector<Vector2> unit = {{0, 1}, {0, 0}, {1, 0}};
    const Case cases[] = {
        {"past the left and top", {{-30, 10}, {-30, -20}, {10, -20}}, unit, false},
        {"past the right and bottom", {{30, 50}, {30, 20}, {70, 20}}, unit, false},
        {"huge", {{-1e7f, 1e7f}, {0, -1e7f}, {1e7f, 1e7f}}, unit, false},
        {"huge solid", {{-1e30f, 1e30f}, {0, -1e30f}, {1e30f, 1e30f}}, unit, true},
        {"a line", {{0, 0}, {20, 20}, {40, 40}}, unit, false},
        {"a point", {{5, 5}, {5, 5}, {5, 5}}, unit, false},
        {"a sliver", {{0, 10}, {40, 10.0001f}, {0, 10.0002f}}, unit, false},
        {"not a number", {{nan, 0}, {10, 10}, {0, 10}}, unit, false},
        {"infinite", {{inf, 0}, {10, 10}, {-inf, 10}}, unit, false},
        {"texture edges", {{0, 30}, {0, 0}, {40, 0}}, {{0, 1}, {0, 0}, {1, 0}}, false},
        {"texture far outside", {{0, 30}, {0, 0}, {40, 0}}, {{-5, 9}, {-7, -3}, {1e9f, 0}}, false},
        {"texture not a number", {{0, 30}, {0, 0}, {40, 0}}, {{nan, 0}, {0, inf}, {1, 0}}, false},
        // Thousands of picture widths a pixel: the row's steps are as large as they can be.
        {"texture leaps",
         {{0, 0}, {2, 0}, {0, 30}},
         {{-1e4f, -1e4f}, {1e4f, 1e4f}, {-1e4f, -1e4f}},
         false},
        {"texture leaps back",
         {{0, 0}, {2, 0}, {0, 30}},
         {{1e4f, 1e4f}, {-1e4f, -1e4f}, {1e4f, 1e4f}},
         false},
        {"texture leaps, blended",
         {{0, 0}, {2, 0}, {0, 30}},
         {{-1e4f, -1e4f}, {1e4f, 1e4f}, {-1e4f, -1e4f}},
         false,
         true},
        {"texture leaps back, blended",
         {{0, 0}, {2, 0}, {0, 30}},
         {{1e4f, 1e4f}, {-1e4f, -1e4f}, {1e4f, 1e4f}},
         false,
         true},
    };
    for (const Case& c : cases) {
        // The 1 x 1 picture is the tightest case for sampling: a texel has no neighbour to blend
        // with, so any step to the side would leave the picture.
        for (const auto& sprite : {pic, one}) {
            std::vector<DrawVertex> v;
            // Blended cases get red 0, 80 and 160 on the three vertices. The others use one colour
            // throughout, with alpha 200, so the target still shows through.
            for (std::size_t i = 0; i < c.positions.size(); ++i)
                v.push_back({c.positions[i], c.uvs[i],
                             c.blended ? Color32{static_cast<std::uint8_t>(80 * i), 200, 90, 255}
                                       : Color32{255, 255, 255, 200}});
            DrawList list;
            list.AddTriangles(c.solid ? DrawKind::Solid : DrawKind::Sprite, v).sprite = sprite;
            // The pixels are not compared here. A case passes when the draw comes back and the
            // target still has its width, and the message names the shape that failed.
            const CapturedImage img = DrawSmall(list);
            EXPECT_EQ(img.width, 40) << c.name;
        }
    }
    // The huge triangle covers the whole target; the transparent one leaves it as it was.
    DrawList huge;
    // At the height of the target the triangle reaches about five million pixels to each side, and
    // its colour is opaque, so all 1200 pixels must have exactly this colour.
    huge.AddTriangles(DrawKind::Solid, {{{-1e7f, 1e7f}, {}, {200, 10, 10, 255}},
                                        {{0, -1e7f}, {}, {200, 10, 10, 255}},
                                        {{1e7f, 1e7f}, {}, {200, 10, 10, 255}}});
    EXPECT_EQ(CountColor(DrawSmall(huge), {200, 10, 10, 255}), 40 * 30);
    DrawList clear;
    Vector2 q[4];
    Box({20, 15}, 30, 20, 20, q);
    // With alpha 0 the quad must leave every pixel at the black that DrawSmall clears to.
    clear.AddSpriteQuad(pic, q, Color(1, 1, 1, 0));
    EXPECT_EQ(CountColor(DrawSmall(clear), {0, 0, 0, 255}), 40 * 30);
    // A quad half off the target draws its half that is on it.
    DrawList half;
    // The box covers x -10 to 10 and y 10 to 20. Its edges lie on whole pixels, so exactly 10 x 10
    // of it is on the target.
    Box({0, 15}, 20, 10, 0, q);
    half.AddSolidQuad(q, Color::white());
    EXPECT_EQ(CountColor(DrawSmall(half), {255, 255, 255, 255}), 10 * 10);
}

// The two triangles of a quad (and a fan of them) share edges: each pixel along one is drawn
// once, so a see-through colour shows the same everywhere inside.
TEST(SoftwareRenderBackend, SharedEdgesAreDrawnOnce) {
    TestWorld tw;
    DrawList list;
    Vector2 q[4];
    Box({30, 30}, 37.3f, 23.1f, 33, q);
    list.AddSolidQuad(q, Color(1, 1, 1, 0.5f));
    std::vector<DrawVertex> fan;
    const Vector2 centre{85.3f, 30.7f};
    // Neighbouring triangles work out their common rim point from the same angle, so their shared
    // edge has the same ends in both. The fan starts near x = 63 and the turned box ends before
    // 52, so the two shapes never overlap.
    for (int i = 0; i < 7; ++i) {
        const float a0 = i * 6.2831853f / 7, a1 = (i + 1) * 6.2831853f / 7;
        fan.push_back({centre, {}, {255, 255, 255, 128}});
        fan.push_back({{centre.x + 22 * std::cos(a0), centre.y + 22 * std::sin(a0)},
                       {},
                       {255, 255, 255, 128}});
        fan.push_back({{centre.x + 22 * std::cos(a1), centre.y + 22 * std::sin(a1)},
                       {},
                       {255, 255, 255, 128}});
    }
    list.AddTriangles(DrawKind::Solid, fan);
    const CapturedImage img = DrawSmall(list, 120, 60);
    std::set<int> shades;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            shades.insert(img.At(x, y).r);
    // Half-transparent white over black gives 128. A pixel drawn twice would give about 192 and
    // add a third shade.
    EXPECT_EQ(shades, (std::set<int>{0, 128}));
    // A gap along an edge would read 0, which the set above allows, so the count looks for gaps.
    // The quad covers about 861 pixels and the fan about 1324, a little more than the 2051 asked
    // for.
    EXPECT_GT(CountColor(img, {128, 128, 128, 255}), 37 * 23 + 1200);
}

TEST(SoftwareRenderBackend, TextsAreKeptWhileUsedAndLetGoAfter) {
    TestWorld tw;
    if (!FontLibrary::Available()) GTEST_SKIP() << "no font";
    auto b = SoftwareRenderBackend::Offscreen(200, 60);
    DrawList with;
    const Vector2 c[4] = {{0, 30}, {0, 0}, {100, 0}, {100, 30}};
    with.AddTextQuad("Level 20", 20, c, Color::white());
    b->Draw(with, Color::black());
    EXPECT_EQ(b->cachedTextCount(), 1u);
    // The loop draws and never steps the world, so the empty frames themselves are what age the
    // text out.
    for (int i = 0; i < 400; ++i)
        b->Draw(DrawList{}, Color::black());
    EXPECT_EQ(b->cachedTextCount(), 0u);
}

TEST(SoftwareRenderBackend, ACountUpDoesNotPileUpTexts) {
    TestWorld tw;
    if (!FontLibrary::Available()) GTEST_SKIP() << "no font";
    auto b = SoftwareRenderBackend::Offscreen(300, 100);
    const Vector2 title[4] = {{0, 40}, {0, 0}, {200, 0}, {200, 40}};
    const Vector2 score[4] = {{0, 100}, {0, 40}, {300, 40}, {300, 100}};
    std::size_t most = 0;
    for (int i = 0; i < 400; ++i) {
        DrawList list;
        list.AddTextQuad("Level complete!", 40, title, Color::white());
        // The score runs from 1000 to 15763 and never repeats, so each frame brings a new text
        // while the title stays the same.
        list.AddTextQuad(std::to_string(1000 + i * 37), 72, score, Color::white());
        b->Draw(list, Color::black());
        // Taken after every draw, so the budget is checked against the highest use seen and not
        // just what is left at the end.
        most = std::max(most, b->cachedTextBytes());
    }
    EXPECT_LE(most, TextCache<PixelImage>::kBudgetBytes);
    // The title, drawn every frame, is never the one let go.
    DrawList list;
    list.AddTextQuad("Level complete!", 40, title, Color::white());
    b->Draw(list, Color::black());
    const auto titleOnly = b->Capture();
    ASSERT_TRUE(titleOnly);
    EXPECT_GT(std::count_if(titleOnly->rgba.begin(), titleOnly->rgba.end(),
                            [](std::uint8_t v) { return v > 200; }),
              100);
}

TEST(SoftwareRenderBackend, PicturesUnusedForLongAreLetGoAndMadeAgain) {
    TestWorld tw;
    auto b = SoftwareRenderBackend::Offscreen(64, 64);
    const auto pic = Picture(32, 32, "pic");
    DrawList list;
    Vector2 q[4];
    Box({32, 32}, 32, 32, 0, q);
    list.AddSpriteQuad(pic, q, Color::white());
    b->Draw(list, Color::black());
    // Captured now because the empty frames that follow clear the target.
    const auto before = b->Capture();
    EXPECT_EQ(b->pictureCount(), 1u);
    for (int i = 0; i < 300; ++i)
        b->Draw(DrawList{}, Color::black());
    EXPECT_EQ(b->pictureCount(), 1u) << "five seconds unused: kept";
    // These add to the 300 before them, 700 empty frames in all, so the picture must go somewhere
    // between 300 and 700 frames without use.
    for (int i = 0; i < 400; ++i)
        b->Draw(DrawList{}, Color::black());
    EXPECT_EQ(b->pictureCount(), 0u);
    // The test still holds the sprite, so the back end can make its picture again. The result must
    // match byte for byte, alpha included.
    b->Draw(list, Color::black());
    EXPECT_EQ(b->pictureCount(), 1u);
    const auto after = b->Capture();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->rgba, after->rgba);
}

TEST(GpuProbe, NamesSoftwareRasterisers) {
    // The telling name may stand anywhere in a longer string. Mesa alone decides nothing: it
    // appears in the swrast name, which counts as software, and in the Intel one, which does not.
    EXPECT_TRUE(GpuProbe::IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(GpuProbe::IsSoftwareGlRenderer("softpipe"));
    EXPECT_TRUE(GpuProbe::IsSoftwareGlRenderer("Mesa X11 swrast"));
    EXPECT_TRUE(GpuProbe::IsSoftwareGlRenderer("Software Rasterizer"));
    EXPECT_FALSE(GpuProbe::IsSoftwareGlRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(GpuProbe::IsSoftwareGlRenderer("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_FALSE(GpuProbe::IsSoftwareGlRenderer(""));
}

}  // namespace
