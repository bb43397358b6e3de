// Where a sprite's pixels come from: its picture rasterised at its raster size (its layout left
// alone), one at a time or many at once on worker threads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpritePicture.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Red left half, blue right half, on a 200 x 100 canvas.
constexpr const char* kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
       <rect width="100" height="100" fill="#ff0000"/>
       <rect x="100" width="100" height="100" fill="#0000ff"/>
       <circle cx="60" cy="50" r="30" fill="#00ff00"/></svg>)";

class SpritePictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Paths::SetResourceRoot(tw.dataDir());
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        fs::create_directories(tw.dataDir() / "Art");
        std::ofstream(tw.dataDir() / "Art" / "halves.svg") << kHalves;
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        Paths::ResetToDefaults();
    }

    // The art entry's sprite, read from a manifest of that one entry.
    std::shared_ptr<const Sprite> Art(const std::string& entry) {
        EXPECT_EQ(SpriteManifest::LoadArtFromText("[" + entry + "]"), 1) << entry;
        return SpriteLibrary::Get("Halves");
    }

    TestWorld tw;
};

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    std::memcpy(&p, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    return p;
}

void ExpectColour(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b, const char* what) {
    Uint8 gr = 0, gg = 0, gb = 0, ga = 0;
    SDL_GetRGBA(PixelAt(s, x, y), s->format, &gr, &gg, &gb, &ga);
    EXPECT_EQ(std::vector<int>({gr, gg, gb, ga}), std::vector<int>({r, g, b, 255})) << what;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b) return a == b;
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * a->format->BytesPerPixel) != 0)
            return false;
    return true;
}

TEST_F(SpritePictureTest, ThePictureIsRasterisedAtItsRasterSizeAndTheLayoutStays) {
    const auto sprite = Art(R"({"name": "Halves", "image": "Art/halves.svg", "size": [200, 100],
                                "border": [20, 10, 20, 10], "raster": [50, 25]})");
    EXPECT_EQ(sprite->pixelSize, Vector2(200, 100));
    EXPECT_EQ(sprite->worldSize(), Vector2(2, 1));
    const Vector4 b = sprite->border;
    EXPECT_EQ(std::vector<float>({b.x, b.y, b.z, b.w}), std::vector<float>({20, 10, 20, 10}));
    EXPECT_EQ(sprite->rasterSize, Vector2(50, 25));

    const SurfacePtr s = SpritePicture::Load(*sprite);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 50);
    EXPECT_EQ(s->h, 25);
    ExpectColour(s.get(), 2, 12, 255, 0, 0, "the left half");
    ExpectColour(s.get(), 15, 12, 0, 255, 0, "the circle");
    ExpectColour(s.get(), 47, 12, 0, 0, 255, "the right half");

    // The texture a back end makes is that size too.
    const auto backend = SdlRenderBackend::Offscreen(64, 64);
    ASSERT_TRUE(backend);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(backend->SpriteTexture(sprite), nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 25);
}

// A raster size of another shape than the sprite is widened to the sprite's shape, so the
// picture is never rasterised below the size asked for, nor stretched when drawn.
TEST_F(SpritePictureTest, ARasterSizeKeepsTheSpritesShape) {
    struct Case {
        Vector2 raster;
        int w, h;
    };
    for (const Case& c : {Case{{50, 40}, 80, 40}, Case{{33.2f, 10}, 34, 17}, Case{{0, 0}, 200, 100},
                          Case{{400, 100}, 400, 200}}) {
        Sprite s;
        s.pixelSize = {200, 100};
        s.rasterSize = c.raster;
        EXPECT_EQ(SpritePicture::RasterSize(s), std::make_pair(c.w, c.h))
            << c.raster.x << " x " << c.raster.y;
    }
}

// Sizes no manifest lets through (the code may still set them) give whole sides from 1 to 4096.
TEST_F(SpritePictureTest, ExtremeSizesGiveSidesFrom1To4096) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vector2 size, raster;
        int w, h;
    };
    for (const Case& c :
         {Case{{1e-30f, 1}, {4096, 1}, 4096, 4096},
          Case{{1e-30f, 1e-30f}, {4096, 4096}, 4096, 4096}, Case{{3e38f, 1}, {1, 1}, 4096, 1},
          Case{{3e38f, 3e38f}, {}, 4096, 4096}, Case{{nan, 5}, {10, 10}, 1, 5},
          Case{{5, 5}, {nan, 10}, 5, 5}, Case{{inf, 5}, {}, 4096, 5},
          Case{{-inf, 5}, {10, 10}, 1, 5}, Case{{100, 100}, {inf, 1}, 4096, 4096}}) {
        Sprite s;
        s.pixelSize = c.size;
        s.rasterSize = c.raster;
        EXPECT_EQ(SpritePicture::RasterSize(s), std::make_pair(c.w, c.h))
            << c.size.x << " x " << c.size.y << ", raster " << c.raster.x << " x " << c.raster.y;
    }
}

TEST_F(SpritePictureTest, ABadRasterSizeIsLoggedAndThePictureTakesItsOwnSize) {
    for (const char* raster :
         {R"("big")", "[0, 10]", "[-5, 5]", "[40]", "[40, 20, 1]", "[5000, 20]", R"([40, "20"])"}) {
        SCOPED_TRACE(raster);
        tw.log().Clear();
        const auto sprite =
            Art(std::string(R"({"name": "Halves", "image": "Art/halves.svg", "size": [200, 100],
                                "raster": )") +
                raster + "}");
        EXPECT_TRUE(tw.log().Contains(LogLevel::Warning,
                                      "'Halves' raster must be two numbers from 1 to 4096"));
        EXPECT_EQ(sprite->rasterSize, Vector2(0, 0));
        const SurfacePtr s = SpritePicture::Load(*sprite);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->w, 200);
        EXPECT_EQ(s->h, 100);
    }
}

// Many sprites at once on worker threads come out as one at a time does, in order: pictures
// at their raster sizes, a missing file as its placeholder (logged on the calling thread), pixels
// in memory, and a sprite with no picture.
TEST_F(SpritePictureTest, LoadingManyAtOnceGivesTheSamePixelsAsOneAtATime) {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 24; ++i) {
        Sprite s;
        s.name = "Halves" + std::to_string(i);
        s.imagePath = i == 5 ? "Art/none.svg" : "Art/halves.svg";
        s.pixelSize = {200, 100};
        if (i % 3 == 1) s.rasterSize = {static_cast<float>(20 + i * 3), 10};
        sprites.push_back(std::make_shared<const Sprite>(s));
    }
    CapturedImage pixels;
    pixels.width = 2;
    pixels.height = 1;
    pixels.rgba = {1, 2, 3, 255, 4, 5, 6, 255};
    sprites.push_back(Sprite::FromTexture(pixels, {0.5f, 0.5f}));
    Sprite plain;
    plain.name = "Plain";
    sprites.push_back(std::make_shared<const Sprite>(plain));

    const std::vector<SurfacePtr> many = SpritePicture::LoadAll(sprites, 4);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "'Halves5': cannot read 'Art/none.svg'"), 1);
    ASSERT_EQ(many.size(), sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SurfacePtr one = SpritePicture::Load(*sprites[i]);
        ASSERT_TRUE(one) << sprites[i]->name;
        EXPECT_TRUE(SamePixels(many[i].get(), one.get())) << sprites[i]->name;
    }
    EXPECT_EQ(many[1]->w, 23);
    EXPECT_EQ(many[2]->w, 200);
    EXPECT_TRUE(SpritePicture::LoadAll({}).empty());
}

}  // namespace
