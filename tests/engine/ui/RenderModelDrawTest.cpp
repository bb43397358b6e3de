/*
 * Builds draw lists from small scenes and inspects their commands and vertices, with no window or
 * pixels involved. The fixture sets up the screen and a main camera, each test adds renderers, and
 * Frame turns the world into a list whose positions are screen pixels with y growing downwards.
 * One test reads the sorting order back from sprite positions, the other tells trails, particles
 * and text runs apart by command kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// The render model as the frame draws it, headless: 540 x 960 pixels, 96 pixels a unit.
class RenderModelDrawTest : public ::testing::Test {
  protected:
    // The world is a fixture member, so it exists before this creates the camera in it. World
    // point (0, 0) lands on pixel (270, 480).
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
    }
    // The layer list is set through a static call, not through the world, so it is put back here
    // to keep one test's layers out of the next.
    void TearDown() override { SortingLayer::SetLayers({"Default"}); }
    // Building the list does not step the world: whatever was set up just before is drawn as it
    // stands.
    DrawList Frame() {
        DrawList f;
        tw.world().Service<RenderService>().BuildFrame(f);
        return f;
    }
    // The mean of the vertices is the middle of a quad, also when it is two triangles, since the
    // corners counted twice are diagonal opposites. The command must have at least one vertex.
    static Vector2 Centre(const DrawList& f, const DrawCommand& c) {
        Vector2 sum;
        for (std::uint32_t i = 0; i < c.vertexCount; ++i)
            sum += f.vertices()[c.firstVertex + i].position;
        return sum / static_cast<float>(c.vertexCount);
    }
    TestWorld tw;
};

TEST_F(RenderModelDrawTest, SpritesSortByLayerThenOrder) {
    SortingLayer::SetLayers({"Default", "Ingame", "Top"});
    struct Item {
        const char* name;
        const char* layer;
        int order;
    };
    // The items are created out of order, and the lowest layer holds the highest order, so sorting
    // by order alone or by creation would fail.
    const Item items[] = {{"c", "Top", -5},
                          {"b", "Ingame", 99},
                          {"a", "Default", 100},
                          {"d", "Top", 0},
                          {"hidden", "Top", 50}};
    Sprite s;
    s.name = "S";
    SpriteLibrary::Add(s);
    for (const Item& it : items) {
        GameObject& go = GameObject::Create(it.name);
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSprite(SpriteLibrary::Get("S"));
        sr.SetSortingLayerName(it.layer);
        sr.SetSortingOrder(it.order);
        // The first letter sets the x position, so each command can be traced to its object: 'c'
        // is at 2 units, which is pixel 270 + 2 * 96 = 462.
        go.transform().SetPosition({static_cast<float>(go.name()[0] - 'a'), 0, 0});
        if (go.name() == "hidden") sr.SetEnabled(false);
    }
    const DrawList f = Frame();
    std::vector<float> xs;
    for (const DrawCommand& c : f.commands())
        xs.push_back(Centre(f, c).x);
    // a (Default), b (Ingame), c (Top, -5), d (Top, 0): one unit apart from x = 270.
    EXPECT_EQ(xs, (std::vector<float>{270, 366, 462, 558}));
    // The library is reached through static calls too, so the sprite is removed by hand. The check
    // above is an EXPECT, so this runs even when it fails.
    SpriteLibrary::Clear();
}

TEST_F(RenderModelDrawTest, TrailsParticlesAndWorldTexts) {
    GameObject& mover = GameObject::Create("Mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.startColor = Color::red();
    trail.endColor = Color::blue();
    trail.minVertexDistance = 0.01f;
    // Each move of 0.5 unit is well over the minimum vertex distance, so the trail has reason to
    // add points as the world steps.
    for (int i = 0; i < 4; ++i) {
        mover.transform().SetPosition({i * 0.5f, 0, 0});
        tw.Step();
    }
    GameObject& sparks = GameObject::Create("Sparks");
    sparks.transform().SetPosition({-2, 3, 0});
    auto& ps = sparks.AddComponent<ParticleSystem>();
    ps.main().startSpeed = 0;
    ps.main().startSize = 0.5f;
    // Neither starting by itself nor emitting over time is allowed, so the three particles from
    // Emit are the only ones. Without speed they stay at the emitter.
    ps.main().playOnAwake = false;
    ps.emission().rateOverTime = 0;
    ps.Emit(3);

    GameObject& label = GameObject::Create("Label");
    label.transform().SetPosition({0, -2, 0});
    auto& tm = label.AddComponent<TextMesh>();
    tm.SetText("Hi <color=red>there</color>");
    tm.textAnchor = TextAnchor::MiddleCenter;
    tm.fontSize = 20;

    const DrawList f = Frame();
    // These point into the list's own commands, so the list must outlive them and stay unchanged.
    std::vector<const DrawCommand*> trails, dots, texts;
    for (const DrawCommand& c : f.commands()) {
        if (c.kind == DrawKind::Solid) trails.push_back(&c);
        if (c.kind == DrawKind::Sprite) dots.push_back(&c);
        if (c.kind == DrawKind::Text) texts.push_back(&c);
    }
    ASSERT_EQ(trails.size(), 1u);
    const int points = trail.positionCount();
    ASSERT_GE(points, 2);
    // Each stretch between two neighbouring points is two triangles: 4 points would give 3 * 6 =
    // 18 vertices.
    EXPECT_EQ(trails[0]->vertexCount, 6u * (points - 1));
    // Vertices run from the oldest point to the head, so the first has the end colour and the last
    // the start colour.
    const Color32 oldest = f.vertices()[trails[0]->firstVertex].color;
    const Color32 head = f.vertices()[trails[0]->firstVertex + trails[0]->vertexCount - 1].color;
    EXPECT_EQ(oldest.b, 255);
    EXPECT_EQ(head.r, 255);

    ASSERT_EQ(dots.size(), 3u);
    const Vector2 dot = Centre(f, *dots[0]);
    EXPECT_NEAR(dot.x, 270 - 2 * 96, 0.01f);
    EXPECT_NEAR(dot.y, 480 - 3 * 96, 0.01f);
    // Vertices 1 and 2 of a quad are its left and right ends, so their distance is the width: 0.5
    // unit * 96 = 48 px.
    EXPECT_NEAR(f.vertices()[dots[0]->firstVertex + 2].position.x -
                    f.vertices()[dots[0]->firstVertex + 1].position.x,
                48, 0.01f);

    // The colour tag splits the line into two commands, so the centring check below takes the left
    // end of the first and the right end of the second.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Hi ");
    EXPECT_EQ(texts[1]->text, "there");
    EXPECT_EQ(f.vertices()[texts[1]->firstVertex].color.g, 0);
    // Anchored at its middle: the line is centred on the object.
    const float left = f.vertices()[texts[0]->firstVertex + 1].position.x;
    const float right = f.vertices()[texts[1]->firstVertex + 2].position.x;
    EXPECT_NEAR((left + right) / 2, 270, 1.0f);
    // 20 font pixels at 0.1 unit each, 96 screen pixels a unit.
    EXPECT_EQ(texts[0]->fontPixels, 192);
}

}  // namespace
