// A busy level's frame drawn through the SDL back end off screen, beside SDL drawing the same
// textures and rectangles directly, one call each, and beside our own compositor.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/PlayScene.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "play/GamePlayManager.h"
#include "play/machines/LaunchPhysics.h"
#include "play/machines/MachineContainer.h"

namespace {

constexpr int kLevel = 20;
constexpr std::uint64_t kSeed = 2026;
constexpr int kBottles = 40;
constexpr int kCats = 12;

const char* const kBottleKinds[] = {"bottleMeoXanh", "bottleMeoCu", "bottleMeoDom",
                                    "bottleMeoGau",  "bottleStar1", "bottleMeoTrang"};
const char* const kCatNames[] = {"MeoXanh", "MeoDom", "MeoCu", "MeoGau", "MeoTrang"};

// Level 20 in play, machines held, with bottles spinning in flight and cats on the floor,
// drawn by the software renderer into a surface of its own.
struct BusyFrame {
    benchplay::PlayScene scene{kLevel, kSeed};
    std::shared_ptr<engine::SdlRenderBackend> backend{
        engine::SdlRenderBackend::Offscreen(540, 960)};

    BusyFrame() {
        GamePlayManager& gpm = scene.gpm();
        if (gpm.machineController) gpm.machineController->PauseAllMachine();
        for (int i = 0; i < kCats; ++i)
            scene.Release(kCatNames[i % 5],
                          {-4.5f + 9.0f * static_cast<float>(i) / (kCats - 1), 0, 0});
        scene.world().StepSeconds(2);
        const float bottom = LaunchPhysics::kViewBottom - 0.5f;
        for (int i = 0; i < kBottles; ++i) {
            const float x = -5.0f + 10.0f * static_cast<float>(i % 10) / 10.0f;
            scene.Launch(kBottleKinds[i % 6], {x, bottom, 0},
                         engine::Vector3{-x * 0.015f, 1, 0}.normalized(),
                         880 + 30.0f * static_cast<float>((i * 7) % 6));
            if (i % 10 == 9) scene.world().Step(8);
        }
        scene.world().Step(20);  // in flight, spread over the view
        render().SetBackend(backend);
        backend->PreloadSprites();
        render().OnRender();  // the frame's texts rasterised once
        // To look at the frame: TAVIMOR_BENCH_PNG=frame.png
        if (const char* png = std::getenv("TAVIMOR_BENCH_PNG"))
            if (auto img = backend->Capture()) img->SavePng(png);
    }
    engine::RenderService& render() {
        return scene.world().world().Service<engine::RenderService>();
    }
};

// The engine's whole draw of the frame: the list built, then sent to SDL in batches.
void BM_BusyLevelDraw(benchmark::State& state) {
    BusyFrame f;
    if (!f.backend) return state.SkipWithError("no software renderer");
    for (auto _ : state) {
        f.render().OnRender();
        SDL_RenderFlush(f.backend->renderer());
    }
    state.counters["commands"] = static_cast<double>(f.render().lastFrame().commands().size());
    state.counters["sdl_calls"] = static_cast<double>(f.backend->lastCallCount());
}
BENCHMARK(BM_BusyLevelDraw)->Unit(benchmark::kMicrosecond);

// One item as plain SDL draws it: a filled rectangle, or a texture copied to a turned
// rectangle with its tint.
struct DirectItem {
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
};

// From a quad's corners (bottom-left, top-left, top-right, bottom-right; vertices 0 1 2 0 2 3).
DirectItem ItemOf(const engine::DrawVertex* v, SDL_Texture* texture) {
    const engine::DrawVertex &bl = v[0], &tl = v[1], &tr = v[2], &br = v[5];
    const float w = std::hypot(tr.position.x - tl.position.x, tr.position.y - tl.position.y);
    const float h = std::hypot(bl.position.x - tl.position.x, bl.position.y - tl.position.y);
    const float cx = (tl.position.x + br.position.x) / 2, cy = (tl.position.y + br.position.y) / 2;
    DirectItem d;
    d.texture = texture;
    d.dst = {cx - w / 2, cy - h / 2, w, h};
    d.angle = std::atan2(tr.position.y - tl.position.y, tr.position.x - tl.position.x) * 180.0 /
              3.14159265358979;
    int flip = SDL_FLIP_NONE;
    if (tl.uv.x > tr.uv.x) flip |= SDL_FLIP_HORIZONTAL;
    if (tl.uv.y > bl.uv.y) flip |= SDL_FLIP_VERTICAL;
    d.flip = static_cast<SDL_RendererFlip>(flip);
    d.color = {tl.color.r, tl.color.g, tl.color.b, tl.color.a};
    return d;
}

// Baseline: the same frame's textures and rectangles drawn by SDL one call each, with no
// engine in between (the list is read once, before timing).
void BM_SdlDirectBusyFrame(benchmark::State& state) {
    BusyFrame f;
    if (!f.backend) return state.SkipWithError("no software renderer");
    const engine::DrawList& list = f.render().lastFrame();
    std::vector<DirectItem> items;
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.vertexCount != 6) continue;
        SDL_Texture* tex = nullptr;
        if (c.kind == engine::DrawKind::Sprite) tex = f.backend->SpriteTexture(c.sprite);
        if (c.kind == engine::DrawKind::Text) tex = f.backend->TextTexture(c.text, c.fontPixels);
        if (c.kind == engine::DrawKind::Text && !tex) continue;
        items.push_back(ItemOf(list.vertices().data() + c.firstVertex, tex));
    }
    SDL_Renderer* r = f.backend->renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const DirectItem& d : items) {
            if (!d.texture) {
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRectF(r, &d.dst);
                continue;
            }
            SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
            SDL_SetTextureAlphaMod(d.texture, d.color.a);
            SDL_RenderCopyExF(r, d.texture, nullptr, &d.dst, d.angle, nullptr, d.flip);
        }
        SDL_RenderFlush(r);
    }
    state.counters["commands"] = static_cast<double>(items.size());
}
BENCHMARK(BM_SdlDirectBusyFrame)->Unit(benchmark::kMicrosecond);

// The same frame's list drawn by our own compositor into a buffer of its own (the list is
// built once, before timing: this is the drawing alone).
void BM_CompositorBusyFrame(benchmark::State& state) {
    BusyFrame f;
    std::shared_ptr<engine::SoftwareRenderBackend> compositor{
        engine::SoftwareRenderBackend::Offscreen(540, 960)};
    f.render().SetBackend(compositor);
    compositor->PreloadSprites();
    f.render().OnRender();
    // To look at the frame: TAVIMOR_BENCH_PNG=frame.png (ours beside it, as frame.png.ours.png)
    if (const char* png = std::getenv("TAVIMOR_BENCH_PNG"))
        if (auto img = compositor->Capture()) img->SavePng(std::string(png) + ".ours.png");
    const engine::DrawList& list = f.render().lastFrame();
    const engine::Color clear = engine::Color::black();
    for (int i = 0; i < 3; ++i)  // from the second frame on, the scaled background is kept
        compositor->Draw(list, clear);
    std::uint64_t allocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Allocations();
        compositor->Draw(list, clear);
        allocs += benchalloc::Allocations() - before;
        ++frames;
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_CompositorBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
