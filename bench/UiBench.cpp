/*
 * Measures one UI frame of 500 labelled images in three ways: the full engine frame, the draw list
 * alone, and plain SDL calls replaying that list. Each benchmark builds its own UiScene before
 * timing starts. The SDL baseline takes its rectangles and text textures from a list the engine
 * built once, so it draws the same content without the engine's per-frame work.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr int kItems = 500;  // each an image with a text on it
constexpr int kColumns = 10;

// A canvas of 500 images, each with a label, drawn to the software renderer off screen.
struct UiScene {
    // Declared first so that the world exists before the constructor body creates objects in it.
    TestWorld tw;
    std::shared_ptr<SdlRenderBackend> backend{SdlRenderBackend::Offscreen(540, 960)};

    UiScene() {
        tw.world().Service<RenderService>().SetBackend(backend);
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        for (int i = 0; i < kItems; ++i) {
            GameObject& cell = GameObject::Create("Cell");
            auto& rt = cell.AddComponent<RectTransform>();
            rt.SetParent(&root.transform(), false);
            rt.SetAnchors({0, 1}, {0, 1});
            rt.SetSizeDelta({50, 17});
            // Both anchors sit at (0, 1), so y offsets are negative going down the rows. Item 0
            // lands at (29, -12) and item 499, column 9 of row 49, at (515, -943), within the 540
            // by 960 target.
            rt.SetAnchoredPosition(
                {29.0f + 54.0f * (i % kColumns), -12.0f - 19.0f * (i / kColumns)});
            // Red rises by 0.001 per item, giving every cell its own colour.
            cell.AddComponent<Image>().color = Color{0.2f + 0.001f * i, 0.4f, 0.8f, 1};
            GameObject& label = GameObject::Create("Label");
            auto& lrt = label.AddComponent<RectTransform>();
            lrt.SetParent(&rt, false);
            lrt.StretchToParent();
            Label& t = label.AddComponent<Label>();
            t.text = "Item " + std::to_string(i);
            t.fontSize = 12;
            t.color = Color::white();
            t.alignment = TextAnchor::MiddleCenter;
        }
        tw.Step();  // rasterises every label once
    }
};

// The engine's whole UI frame: canvas update, walk, texts laid out (cached), triangles
// built, then drawn by the SDL back end.
void BM_UiCanvasFrame(benchmark::State& state) {
    UiScene scene;
    RenderService& render = scene.tw.world().Service<RenderService>();
    for (auto _ : state) {
        render.OnRender();
        // SDL may queue draw calls; flushing runs them inside the timed iteration and not at some
        // later one.
        SDL_RenderFlush(scene.backend->renderer());
    }
    state.counters["commands"] = static_cast<double>(render.lastFrame().commands().size());
}
BENCHMARK(BM_UiCanvasFrame)->Unit(benchmark::kMicrosecond);

// Only the engine's part: building the frame's draw list.
void BM_UiCanvasBuildOnly(benchmark::State& state) {
    UiScene scene;
    RenderService& render = scene.tw.world().Service<RenderService>();
    // Lives outside the loop, so every iteration builds into the same list.
    DrawList list;
    for (auto _ : state) {
        render.BuildFrame(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_UiCanvasBuildOnly)->Unit(benchmark::kMicrosecond);

// Baseline: SDL drawing the same rectangles and the same cached glyph textures at the same
// places, with no engine in between.
void BM_SdlDirectSameFrame(benchmark::State& state) {
    UiScene scene;
    DrawList list;
    scene.tw.world().Service<RenderService>().BuildFrame(list);
    // What a single SDL call needs, worked out before timing; a null texture means a plain fill.
    struct Rect {
        SDL_FRect dst;
        SDL_Color color;
        SDL_Texture* texture;
    };
    std::vector<Rect> rects;
    for (const DrawCommand& c : list.commands()) {
        // Each command is read as one rectangle: vertices 1 and 5 serve as opposite corners, their
        // difference gives the size, and the first of them supplies the colour for the whole.
        const DrawVertex& tl = list.vertices()[c.firstVertex + 1];
        const DrawVertex& br = list.vertices()[c.firstVertex + 5];
        // Textures are looked up here so that the timed loop makes no lookups. They come from the
        // scene's back end, which must stay alive while they are drawn.
        SDL_Texture* tex =
            c.kind == DrawKind::Text ? scene.backend->TextTexture(c.text, c.fontPixels) : nullptr;
        rects.push_back({{tl.position.x, tl.position.y, br.position.x - tl.position.x,
                          br.position.y - tl.position.y},
                         {tl.color.r, tl.color.g, tl.color.b, tl.color.a},
                         tex});
    }
    SDL_Renderer* r = scene.backend->renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Rect& q : rects) {
            if (q.texture) {
                // Colour and alpha modulation stay set on a texture, so both are set again before
                // each copy.
                SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
                SDL_SetTextureAlphaMod(q.texture, q.color.a);
                SDL_RenderCopyF(r, q.texture, nullptr, &q.dst);
            } else {
                // The draw colour is renderer state, left black by the clear or at the previous
                // fill's colour, so each fill sets its own.
                SDL_SetRenderDrawColor(r, q.color.r, q.color.g, q.color.b, q.color.a);
                SDL_RenderFillRectF(r, &q.dst);
            }
        }
        // Flushed as in BM_UiCanvasFrame, so both timings include the actual drawing.
        SDL_RenderFlush(r);
    }
    state.counters["commands"] = static_cast<double>(rects.size());
}
BENCHMARK(BM_SdlDirectSameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
