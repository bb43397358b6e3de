// What the pictures add to start-up: the title scene drawn once as the game starts it, with
// every sprite a placeholder (the baseline), beside the same start-up that also rasterises
// every picture of the art manifest into textures (on worker threads, as the game does, and
// one after another).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cmd/GameRegistration.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

enum class Art { None, AllAtOnce, OneAtATime };

// One start-up: a fresh world and renderer, the title scene loaded and one frame drawn.
int StartUp(Art art) {
    engine::TestWorld tw;
    std::shared_ptr<engine::SdlRenderBackend> backend{
        engine::SdlRenderBackend::Offscreen(540, 960)};
    tw.world().Service<engine::RenderService>().SetBackend(backend);
    engine::SceneManager::LoadSceneImmediate("Scene_Login");
    int made = 0;
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;
    if (art != Art::None) {
        for (const std::string& name : engine::SpriteLibrary::ArtNames())
            pictures.push_back(engine::SpriteLibrary::Get(name));
    }
    if (art == Art::AllAtOnce) made = backend->PreloadSprites(pictures);
    for (const auto& sprite : art == Art::OneAtATime ? pictures : decltype(pictures){})
        made += backend->SpriteTexture(sprite) ? 1 : 0;
    tw.Step();
    return made;
}

void BM_StartUpWithoutArt(benchmark::State& state) {
    tavimor::RegisterAll();
    engine::PlaceholderArt::SetForced(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(StartUp(Art::None));
    engine::PlaceholderArt::SetForced(false);
}
BENCHMARK(BM_StartUpWithoutArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadAllArt(benchmark::State& state) {
    tavimor::RegisterAll();
    int made = 0;
    for (auto _ : state)
        made = StartUp(Art::AllAtOnce);
    state.counters["pictures"] = made;
}
BENCHMARK(BM_LoadAllArt)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same pictures rasterised one after another on the main thread, to show what the worker
// threads save.
void BM_LoadAllArtOneAtATime(benchmark::State& state) {
    tavimor::RegisterAll();
    int made = 0;
    for (auto _ : state)
        made = StartUp(Art::OneAtATime);
    state.counters["pictures"] = made;
}
BENCHMARK(BM_LoadAllArtOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
