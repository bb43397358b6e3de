#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "UiTestUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderService.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/core/Paths.h"
#include "engine/ui/Label.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A frame drawn through a hidden window on SDL's off-screen driver with the software
// renderer, so the pixels are exact.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = tw.OpenOffscreenWindow();
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        Paths::SetResourceRoot(tw.dataDir());
        SpriteLibrary::Clear();
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->SetBackgroundColor(Color::black());
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        Paths::ResetToDefaults();
    }
    RenderService& render() { return tw.world().Service<RenderService>(); }

    // "Frame": a 30 px red square with a green 10 px middle and a 10 px border (plus
    // `extra` manifest fields), drawn sliced at 200 x 100 in the middle of a new canvas.
    Canvas& AddSlicedFrame(const std::string& extra) {
        WriteText(
            tw.dataDir() / "Art" / "frame.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">
                     <rect width="30" height="30" fill="#ff0000"/>
                     <rect x="10" y="10" width="10" height="10" fill="#00ff00"/></svg>)");
        EXPECT_EQ(SpriteManifest::LoadArtFromText(
                      R"([{"name": "Frame", "image": "Art/frame.svg", "size": [30, 30],
                           "border": [10, 10, 10, 10])" +
                      extra + "}]"),
                  1);
        Canvas& canvas = uitest::MakeCanvas();
        Image& sliced = uitest::MakeImage("Sliced", canvas.transform(), {200, 100});
        sliced.SetSprite("Frame");
        sliced.type = ImageType::Sliced;
        return canvas;
    }

    // A sprite renderer scaled to `size` units (its sprite is one unit) at `at`.
    SpriteRenderer& AddWorldSprite(const std::string& name, Vector2 at, float size, int order) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.transform().SetLocalScale({size, size, 1});
        SpriteRenderer& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSprite(SpriteLibrary::Get(name));
        sr.SetSortingOrder(order);
        return sr;
    }

    CapturedImage CaptureThroughPng() {
        auto frame = ScreenCapture::Capture(tw.world());
        EXPECT_TRUE(frame.has_value());
        const fs::path png = tw.dataDir() / "frame.png";
        EXPECT_TRUE(frame && frame->SavePng(png));
        auto back = CapturedImage::LoadPng(png);
        EXPECT_TRUE(back.has_value());
        return back.value_or(CapturedImage{});
    }

    TestWorld tw;
    Camera* camera = nullptr;
    std::unique_ptr<WindowBackend> window_;
};

void ExpectPixel(const CapturedImage& img, int x, int y, Color32 want, const char* what) {
    const Color32 got = img.At(x, y);
    EXPECT_NEAR(got.r, want.r, 2) << what;
    EXPECT_NEAR(got.g, want.g, 2) << what;
    EXPECT_NEAR(got.b, want.b, 2) << what;
}

// Counts pixels in the box that are mostly the colour's channel.
int CountNear(const CapturedImage& img, int x0, int y0, int x1, int y1, Color32 want) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color32 c = img.At(x, y);
            if (std::abs(c.r - want.r) < 60 && std::abs(c.g - want.g) < 60 &&
                std::abs(c.b - want.b) < 60)
                ++n;
        }
    return n;
}

TEST_F(RenderTest, SpriteTextAndImageLandOnTheirPixels) {
    // A picture file under the resource root, and placeholders from the manifest.
    CapturedImage green{4, 4, std::vector<std::uint8_t>(64, 0)};
    for (std::size_t i = 0; i < 16; ++i) {
        green.rgba[i * 4 + 1] = 255;
        green.rgba[i * 4 + 3] = 255;
    }
    fs::create_directories(tw.dataDir() / "Sprites");
    ASSERT_TRUE(green.SavePng(tw.dataDir() / "Sprites" / "green.png"));
    ASSERT_EQ(SpriteManifest::LoadFromText(R"({"sprites": [
        {"name": "Red", "size": [100, 100], "color": "#ff0000", "shape": "Rect"},
        {"name": "Yellow", "size": [100, 100], "color": "#ffff00", "shape": "Rect"},
        {"name": "Green", "image": "Sprites/green.png", "size": [100, 100]}]})"),
              3);

    // World: 96 px a unit. Yellow is submitted first but sorts above Red.
    AddWorldSprite("Yellow", {0.5f, 0}, 1, 2);
    AddWorldSprite("Red", {0, 0}, 1, 1);
    AddWorldSprite("Green", {-2, -3}, 1, 0);

    Canvas& canvas = uitest::MakeCanvas();
    Image& blue = uitest::MakeImage("Blue", canvas.transform());
    RectTransform& b = *blue.rectTransform();
    b.SetAnchors({0, 1}, {0, 1});
    b.SetPivot({0, 1});
    b.SetAnchoredPosition({20, -20});
    blue.color = Color::blue();
    // The UI covers the world: this one sits over the red sprite's left part.
    Image& white = uitest::MakeImage("White", canvas.transform(), {20, 20}, {-40, 40});
    white.color = Color::white();

    RectTransform& label = uitest::MakeRect("Label", canvas.transform(), {400, 80}, {0, -300});
    Label& text = label.gameObject().AddComponent<Label>();
    text.fontSize = 64;
    text.color = Color::white();
    text.alignment = TextAnchor::MiddleCenter;
    text.text = "WWW<color=#ff0000>WWW</color>";

    tw.Step();
    const CapturedImage img = CaptureThroughPng();
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    ExpectPixel(img, 5, 5, {0, 0, 0, 255}, "background");
    ExpectPixel(img, 70, 70, {0, 0, 255, 255}, "UI image");
    ExpectPixel(img, 230, 450, {255, 0, 0, 255}, "red sprite");
    ExpectPixel(img, 300, 450, {255, 255, 0, 255}, "yellow sorts above red");
    ExpectPixel(img, 270 - 2 * 96, 480 + 3 * 96, {0, 255, 0, 255}, "sprite from its file");
    ExpectPixel(img, 230, 440, {255, 255, 255, 255}, "UI over the world");

    // The text's line: white glyphs on the left half, red ones on the right.
    const int top = 480 + 300 - 40, bottom = 480 + 300 + 40;
    EXPECT_GT(CountNear(img, 70, top, 270, bottom, {255, 255, 255, 255}), 200);
    EXPECT_EQ(CountNear(img, 70, top, 270, bottom, {255, 0, 0, 255}), 0);
    EXPECT_GT(CountNear(img, 270, top, 470, bottom, {255, 0, 0, 255}), 200);
    EXPECT_EQ(CountNear(img, 280, top, 470, bottom, {255, 255, 255, 255}), 0);
}

TEST_F(RenderTest, CameraRotationAndSizeMoveTheWorld) {
    SpriteManifest::LoadFromText(
        R"([{"name": "Dot", "size": [50, 50], "color": "#00ff00", "shape": "Rect", "label": ""}])");
    AddWorldSprite("Dot", {2, 0}, 0.5f, 0);
    struct Case {
        float rotation, size;
        int x, y;  // where the dot shows
    };
    const Case cases[] = {
        {0, 5, 270 + 192, 480},
        {90, 5, 270, 480 + 192},    // the camera turns left, the world turns right
        {0, 2.5f, 270 + 384, 480},  // off screen: half the view, twice the pixels per unit
    };
    for (const Case& c : cases) {
        camera->transform().SetEulerAngles({0, 0, c.rotation});
        camera->SetOrthographicSize(c.size);
        tw.Step();
        const auto img = ScreenCapture::Capture(tw.world());
        ASSERT_TRUE(img);
        if (c.x < img->width)
            ExpectPixel(*img, c.x, c.y, {0, 255, 0, 255}, "dot");
        else
            EXPECT_EQ(CountNear(*img, 0, 0, img->width, img->height, {0, 255, 0, 255}), 0);
    }
}

TEST_F(RenderTest, PlaceholdersAreDistinctAndLabelled) {
    SpriteManifest::LoadFromText(R"([
        {"name": "A", "size": [80, 80], "color": "#2060c0", "shape": "Circle", "label": "Bomb"},
        {"name": "B", "size": [80, 80], "color": "#2060c0", "shape": "Diamond", "label": "Bomb"}])");
    auto& backend = window_->renderer();
    DrawList list;
    const Vector2 a[4] = {{0, 80}, {0, 0}, {80, 0}, {80, 80}};
    const Vector2 b[4] = {{100, 80}, {100, 0}, {180, 0}, {180, 80}};
    list.AddSpriteQuad(SpriteLibrary::Get("A"), a, Color::white());
    list.AddSpriteQuad(SpriteLibrary::Get("B"), b, Color::white());
    backend.Draw(list, Color::black());
    const auto img = backend.Capture();
    ASSERT_TRUE(img);
    // The circle fills (15, 15), where the diamond leaves black.
    ExpectPixel(*img, 15, 15, {0x20, 0x60, 0xc0, 255}, "circle");
    ExpectPixel(*img, 115, 15, {0, 0, 0, 255}, "diamond");
    // Both carry a light label in the middle.
    EXPECT_GT(CountNear(*img, 20, 30, 60, 50, {255, 255, 255, 255}), 20);
}

TEST_F(RenderTest, FocusAndCloseGoThroughTheApplication) {
    struct Recorder : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
        void Update() override {
            if (Time::frameCount() == 2) {
                Push(SDL_WINDOWEVENT_FOCUS_LOST);
                Push(SDL_WINDOWEVENT_FOCUS_LOST);  // told twice, paused once
            }
            if (Time::frameCount() == 4) Push(SDL_WINDOWEVENT_FOCUS_GAINED);
            if (Time::frameCount() == 6) Push(SDL_WINDOWEVENT_CLOSE);
        }
        static void Push(Uint8 what) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = what;
            SDL_PushEvent(&e);
        }
    };
    Recorder& r = GameObject::Create("R").AddComponent<Recorder>();
    RunOptions options;
    options.headless = false;
    options.maxFrames = 100;
    Application::SetTargetFrameRate(1000);
    Application::Run(tw.world(), options, window_.get());
    Application::ResetSettings();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_LT(Time::frameCount(), 10);
}

}  // namespace

namespace {

TEST_F(RenderTest, ASpriteMadeFromATextureInMemoryDrawsItsPixels) {
    // 96 x 96 pixels: the top half red, the bottom half blue, with the pivot at the bottom-left.
    CapturedImage texture{96, 96, std::vector<std::uint8_t>(96 * 96 * 4, 255)};
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            std::uint8_t* p = &texture.rgba[static_cast<std::size_t>((y * 96 + x) * 4)];
            p[0] = y < 48 ? 255 : 0;
            p[1] = 0;
            p[2] = y < 48 ? 0 : 255;
        }
    const auto sprite = Sprite::FromTexture(texture, {0, 0}, 96.0f, "Made");
    ASSERT_TRUE(sprite);
    GameObject& go = GameObject::Create("Made");
    go.AddComponent<SpriteRenderer>().SetSprite(sprite);

    tw.Step();
    const CapturedImage img = CaptureThroughPng();
    // One unit is 96 px; the world origin is the screen centre (270, 480).
    ExpectPixel(img, 318, 400, {255, 0, 0, 255}, "top half");
    ExpectPixel(img, 318, 460, {0, 0, 255, 255}, "bottom half");
    ExpectPixel(img, 260, 460, {0, 0, 0, 255}, "left of the pivot");
    ExpectPixel(img, 318, 490, {0, 0, 0, 255}, "below the pivot");
}

TEST(SpriteFromTextureTest, AnEmptyOrDamagedTextureMakesNoSprite) {
    LogCapture log;
    EXPECT_FALSE(Sprite::FromTexture(CapturedImage{}, {0, 0}));
    EXPECT_FALSE(Sprite::FromTexture(CapturedImage{2, 2, std::vector<std::uint8_t>(15)}, {0, 0}));
    EXPECT_FALSE(Sprite::FromTexture(CapturedImage{1, 1, std::vector<std::uint8_t>(4)}, {0, 0}, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sprite 'texture'"), 3);
}

}  // namespace

namespace {

// A picture named by the art manifest: the sprite the code defines takes it, draws it at its
// own size, and the developer's switch brings its placeholder back.
TEST_F(RenderTest, AnSvgPictureDrawsForItsSpriteAndThePlaceholderSwitchHidesIt) {
    WriteText(tw.dataDir() / "Art" / "halves.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
                 <rect width="5" height="10" fill="#ff0000"/>
                 <rect x="5" width="5" height="10" fill="#0000ff"/></svg>)");
    ASSERT_EQ(SpriteManifest::LoadArtFromText(R"([
        {"name": "Halves", "image": "Art/halves.svg"},
        {"name": "Lost", "image": "Art/none.svg"}])"),
              1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "'Lost' has no file 'Art/none.svg'"));
    const auto add = [] {
        Sprite s;
        s.name = "Halves";
        s.pixelSize = {100, 100};
        s.placeholderColor = Color::green();
        s.placeholderShape = PlaceholderShape::Rect;
        SpriteLibrary::Add(s);
    };
    add();
    EXPECT_EQ(SpriteLibrary::Get("Halves")->imagePath, "Art/halves.svg");
    SpriteRenderer& sr = AddWorldSprite("Halves", {0, 0}, 1, 0);
    tw.Step();
    CapturedImage img = CaptureThroughPng();
    ExpectPixel(img, 250, 480, {255, 0, 0, 255}, "the picture's left half");
    ExpectPixel(img, 290, 480, {0, 0, 255, 255}, "the picture's right half");

    PlaceholderArt::SetForced(true);
    add();  // a fresh sprite: textures are made once per sprite
    sr.SetSprite(SpriteLibrary::Get("Halves"));
    tw.Step();
    img = CaptureThroughPng();
    PlaceholderArt::SetForced(false);
    ExpectPixel(img, 250, 480, {0, 255, 0, 255}, "the placeholder, by the switch");
}

// A sliced image keeps its picture's border whole at any size and stretches the middle.
TEST_F(RenderTest, ASlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    Canvas& canvas = AddSlicedFrame("");
    Image& simple = uitest::MakeImage("Simple", canvas.transform(), {200, 100}, {0, -300});
    simple.SetSprite("Frame");
    tw.Step();
    const CapturedImage img = CaptureThroughPng();
    // The sliced one spans x 170..370, y 430..530.
    ExpectPixel(img, 175, 435, {255, 0, 0, 255}, "a corner");
    ExpectPixel(img, 185, 480, {0, 255, 0, 255}, "the middle, 15 px in: the border stays 10");
    ExpectPixel(img, 365, 480, {255, 0, 0, 255}, "the right border");
    ExpectPixel(img, 270, 480, {0, 255, 0, 255}, "the stretched middle");
    // Drawn simple, the same picture's border grows with it (a third of the width).
    ExpectPixel(img, 185, 780, {255, 0, 0, 255}, "the simple image's stretched border");
}

// Rasterised at half its size, the sliced picture still draws its border at the sprite's size:
// the border stays in the sprite's pixels, the texture only has fewer of them.
TEST_F(RenderTest, ASlicedImageRasterisedSmallerKeepsItsBorder) {
    AddSlicedFrame(R"(, "raster": [15, 15])");
    tw.Step();
    const CapturedImage img = CaptureThroughPng();
    // It spans x 170..370, y 430..530.
    ExpectPixel(img, 175, 435, {255, 0, 0, 255}, "a corner");
    ExpectPixel(img, 178, 480, {255, 0, 0, 255}, "the left border, 8 px in");
    ExpectPixel(img, 183, 480, {0, 255, 0, 255}, "the middle, 13 px in: the border stays 10");
    ExpectPixel(img, 362, 480, {255, 0, 0, 255}, "the right border");
    ExpectPixel(img, 270, 438, {255, 0, 0, 255}, "the bottom border");
    ExpectPixel(img, 270, 480, {0, 255, 0, 255}, "the stretched middle");
}

}  // namespace
