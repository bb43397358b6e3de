#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

DrawList Frame(TestWorld& tw) {
    DrawList frame;
    tw.world().Service<RenderService>().BuildFrame(frame);
    return frame;
}

float Area(const DrawList& list, const DrawCommand& c) {
    float area = 0;
    for (std::uint32_t i = 0; i + 2 < c.vertexCount; i += 3) {
        const Vector2 a = list.vertices()[c.firstVertex + i].position;
        const Vector2 b = list.vertices()[c.firstVertex + i + 1].position;
        const Vector2 d = list.vertices()[c.firstVertex + i + 2].position;
        area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Radial fills sweep by angle (as a clock hand), so their area matches the amount exactly at
// eighths of a turn, which the cases use.
TEST(GraphicDraw, FilledImagesCoverTheirShareOfTheRectangle) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f}, {FillMethod::Horizontal, 1, 0.7f},
        {FillMethod::Vertical, 0, 0.5f},    {FillMethod::Radial360, 0, 0.75f},
        {FillMethod::Radial360, 2, 0.125f}, {FillMethod::Radial360, 3, 1.0f},
        {FillMethod::Vertical, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.method) + " origin " + std::to_string(c.origin) + " amount " +
                     std::to_string(c.amount));
        TestWorld tw;
        Image& img = MakeImage("Fill", MakeCanvas().transform(), {200, 100});
        img.type = ImageType::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        const DrawList f = Frame(tw);
        if (c.amount == 0.0f) {
            EXPECT_TRUE(f.empty());
            continue;
        }
        ASSERT_EQ(f.commands().size(), 1u);
        EXPECT_NEAR(Area(f, f.commands()[0]), 200 * 100 * c.amount, 1.0f);
    }
}

TEST(GraphicDraw, ShadowsGroupsAndDrawOrder) {
    TestWorld tw;
    Canvas& top = MakeCanvas(RenderMode::ScreenSpaceOverlay, 1);
    Canvas& bottom = MakeCanvas(RenderMode::ScreenSpaceOverlay, 0);
    Image& a = MakeImage("A", top.transform(), {10, 10});
    Shadow& s = a.gameObject().AddComponent<Shadow>();
    s.effectDistance = {3, -4};
    a.color = Color{1, 1, 1, 0.5f};
    Image& b = MakeImage("B", bottom.transform(), {10, 10});
    b.color = Color::red();
    Image& c = MakeImage("C", bottom.transform(), {10, 10});
    c.gameObject().AddComponent<CanvasGroup>().alpha = 0.25f;

    const DrawList f = Frame(tw);
    ASSERT_EQ(f.commands().size(), 4u);
    auto firstVertex = [&](int i) { return f.vertices()[f.commands()[i].firstVertex]; };
    // The lower canvas first, in sibling order; then the shadow under its image.
    EXPECT_EQ(firstVertex(0).color.g, 0);    // B, red
    EXPECT_EQ(firstVertex(1).color.a, 64);   // C, faded by its group
    EXPECT_EQ(firstVertex(2).color.r, 0);    // the shadow, black
    EXPECT_EQ(firstVertex(2).color.a, 64);   // half of the image's half alpha
    EXPECT_EQ(firstVertex(3).color.a, 128);  // A
    // Offset right 3 and down 4 (target pixels run down).
    EXPECT_FLOAT_EQ(firstVertex(2).position.x - firstVertex(3).position.x, 3);
    EXPECT_FLOAT_EQ(firstVertex(2).position.y - firstVertex(3).position.y, 4);
}

TEST(GraphicDraw, NativeSizeFollowsTheSpritePixels) {
    TestWorld tw;
    Sprite sprite;
    sprite.name = "Wide";
    sprite.pixelSize = {240, 60};
    sprite.pixelsPerUnit = 200;  // twice as dense as the canvas: half the size
    SpriteLibrary::Add(sprite);
    Image& img = MakeImage("I", MakeCanvas().transform());
    img.SetSprite("Wide");
    img.SetNativeSize();
    EXPECT_EQ(img.rectTransform()->rect().size(), (Vector2{120, 30}));
    SpriteLibrary::Clear();
}

}  // namespace
