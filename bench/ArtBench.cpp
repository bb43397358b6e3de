// What the pictures add to start-up: the title scene drawn once as the game starts it, with
// every sprite a placeholder (the baseline), beside the same start-up that also rasterises
// every picture of the art manifest into textures.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cmd/GameRegistration.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

// One start-up: a fresh world and renderer, the title scene loaded and one frame drawn.
int StartUp(bool allArt) {
    engine::TestWorld tw;
    std::shared_ptr<engine::SdlRenderBackend> backend{
        engine::SdlRenderBackend::Offscreen(540, 960)};
    tw.world().Service<engine::RenderService>().SetBackend(backend);
    engine::SceneManager::LoadSceneImmediate("Scene_Login");
    int made = 0;
    if (allArt) {
        for (const std::string& name : engine::SpriteLibrary::ArtNames())
            made += backend->SpriteTexture(engine::SpriteLibrary::Get(name)) ? 1 : 0;
    }
    tw.Step();
    return made;
}

void BM_StartUpWithoutArt(benchmark::State& state) {
    tavimor::RegisterAll();
    engine::PlaceholderArt::SetForced(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(StartUp(false));
    engine::PlaceholderArt::SetForced(false);
}
BENCHMARK(BM_StartUpWithoutArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadAllArt(benchmark::State& state) {
    tavimor::RegisterAll();
    int made = 0;
    for (auto _ : state)
        made = StartUp(true);
    state.counters["pictures"] = made;
}
BENCHMARK(BM_LoadAllArt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
