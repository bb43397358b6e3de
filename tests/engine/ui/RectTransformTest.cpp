/*
 * Checks RectTransform layout against numbers worked out by hand: anchors, pivot, size delta and
 * anchored position go in, and world corners, offsets or local positions come out. A table drives
 * the placement checks in both canvas modes, while separate tests resize a parent, move the
 * transform directly, re-parent it and swap a plain transform for a rectangle. Each test makes its
 * TestWorld before any object, and those with a canvas step it before reading positions.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/render/RenderService.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

void ExpectNear(Vector3 got, Vector2 want, float tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

struct PlacementCase {
    const char* name;
    RenderMode mode;
    Vector2 referenceResolution;
    Vector2 anchorMin, anchorMax, pivot;
    // The size delta is added to the span between the anchors. In the stretched case with a
    // border, 540 - 40 gives a width of 500 and 960 - 60 a height of 900, centred at (260, 470),
    // hence the corners (10, 20) and (510, 920).
    Vector2 anchored, sizeDelta;
    // Overlay cases count in screen pixels from the bottom-left, camera cases in world units from
    // the screen centre: half the view's width is 5 * 540 / 960 = 2.8125.
    Vector2 bottomLeft, topRight;  // world corners
};

// Screen 540 x 960; camera at the origin showing 10 units of height.
// With the reference resolution 1080 x 1920 one canvas unit is 0.5 px = 1/192 world unit.
const PlacementCase kPlacements[] = {
    {"overlay centred",
     RenderMode::ScreenSpaceOverlay,
     {0, 0},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {220, 455},
     {320, 505}},
    {"overlay top-right corner",
     RenderMode::ScreenSpaceOverlay,
     {0, 0},
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     {430, 890},
     {530, 940}},
    {"overlay bottom-left, pivot at the centre",
     RenderMode::ScreenSpaceOverlay,
     {0, 0},
     {0, 0},
     {0, 0},
     {0.5f, 0.5f},
     {60, 40},
     {100, 50},
     {10, 15},
     {110, 65}},
    {"overlay stretched with a border",
     RenderMode::ScreenSpaceOverlay,
     {0, 0},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-40, -60},
     {10, 20},
     {510, 920}},
    {"overlay scaled by resolution",
     RenderMode::ScreenSpaceOverlay,
     {1080, 1920},
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     {485, 925},
     {535, 950}},
    {"camera centred",
     RenderMode::ScreenSpaceCamera,
     {1080, 1920},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {192, 96},
     {-0.5f, -0.25f},
     {0.5f, 0.25f}},
    {"camera top-right corner",
     RenderMode::ScreenSpaceCamera,
     {1080, 1920},
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     {430.0f / 192, 890.0f / 192},
     {530.0f / 192, 940.0f / 192}},
    {"camera stretched",
     RenderMode::ScreenSpaceCamera,
     {1080, 1920},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-2.8125f, -5.0f},
     {2.8125f, 5.0f}},
};

TEST(RectTransform, AnchorsAndPivotsPlaceTheChildInBothCanvasModes) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        Canvas& canvas = MakeCanvas(c.mode);
        // With {0, 0} one canvas unit is one pixel. With 1080 x 1920 it is half a pixel, so the
        // offset of -10 ends 5 px from the right edge, at 535.
        canvas.referenceResolution = c.referenceResolution;
        RectTransform& rt = MakeRect("Child", canvas.transform());
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        tw.Step();
        const auto corners = rt.GetWorldCorners();
        // Camera corners are in world units of 96 px, so the tolerance has to be tighter: 0.001
        // unit is about 0.1 px.
        const float tol = c.mode == RenderMode::ScreenSpaceCamera ? 1e-3f : 1e-2f;
        // Corners 0 and 2 are diagonal opposites, so together they pin down both place and size.
        ExpectNear(corners[0], c.bottomLeft, tol, "bottom-left");
        ExpectNear(corners[2], c.topRight, tol, "top-right");
    }
}

TEST(RectTransform, OffsetsAndSizeFollowTheParent) {
    TestWorld tw;
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {200, 100});
    RectTransform& bar = MakeRect("Bar", panel);
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    // Both anchors lie on the panel's bottom edge and span its width, so the offsets act as
    // margins: the width is 200 - 5 - 5 = 190 and the height 30 - 10 = 20.
    bar.SetOffsetMin({5, 10});
    bar.SetOffsetMax({-5, 30});
    tw.Step();
    EXPECT_FLOAT_EQ(bar.rect().width, 190);
    EXPECT_FLOAT_EQ(bar.rect().height, 20);
    EXPECT_EQ(bar.offsetMin(), (Vector2{5, 10}));
    EXPECT_EQ(bar.offsetMax(), (Vector2{-5, 30}));

    // The parent grows: the stretched child grows with it and keeps its offsets.
    panel.SetSizeDelta({300, 100});
    // There is no step after the resize, so the new width must already show when it is read.
    EXPECT_FLOAT_EQ(bar.rect().width, 290);
    EXPECT_EQ(bar.offsetMin(), (Vector2{5, 10}));
    // The panel is centred at (270, 480) with half sizes 150 and 50, which puts the bar's corner
    // at (125, 440).
    ExpectNear(bar.GetWorldCorners()[0], {270 - 150 + 5, 480 - 50 + 10}, 1e-3f, "after resize");
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    TestWorld tw;
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("Child", canvas.transform());
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    tw.Step();
    // The anchor reference is the canvas's top-right corner (270, 480) from its centre.
    EXPECT_EQ(rt.localPosition(), (Vector3{270, 480, 0}));
    // From here the position is given and the anchored one derived from it: 250 - 270 = -20 and
    // 470 - 480 = -10.
    rt.SetLocalPosition({250, 470, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-20, -10}));
    rt.SetPosition({100, 100, 0});
    // Overlay world units are pixels and the anchor is the screen's top-right corner, so this is
    // (-440, -860).
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{100 - 540, 100 - 960}));

    // Re-parenting keeps the world position and re-reads the anchored one (Other sits at
    // x 270 - 200 = 70, its top-right corner 50 units up and right).
    RectTransform& other = MakeRect("Other", canvas.transform(), {100, 100}, {-200, 0});
    // The anchors stay at (1, 1) but now refer to Other, whose top-right corner is at (120, 530),
    // so the same world point reads as (-20, -430).
    rt.SetParent(&other, true);
    EXPECT_EQ(rt.position(), (Vector3{100, 100, 0}));
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{100 - 70 - 50, 100 - 480 - 50}));
}

TEST(RectTransform, AddComponentReplacesThePlainTransform) {
    TestWorld tw;
    GameObject& go = GameObject::Create("Plain");
    go.transform().SetLocalPosition({3, 4, 0});
    auto& rt = go.AddComponent<RectTransform>();
    // The transform is asked for again because the new component takes the plain one's place and
    // must carry its local position over.
    EXPECT_EQ(&go.transform(), &rt);
    EXPECT_EQ(rt.localPosition(), (Vector3{3, 4, 0}));
    // With no parent there is no anchor offset to subtract, so the anchored position equals the
    // local one.
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{3, 4}));
    EXPECT_EQ(go.GetComponent<RectTransform>(), &rt);
}

}  // namespace
