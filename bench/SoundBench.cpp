#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "assets/audio/SoundManifest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/WavEncoder.h"

namespace {

// The mixer holds each clip as 16-bit stereo at 44.1 kHz.
double MixerMegabytes() {
    double seconds = 0;
    for (const auto& r : assets::SoundRecipes())
        seconds += r.seconds;
    return seconds * 44100 * 2 * 2 / 1e6;
}

// Start-up without the sounds: the manifest only declares the clips.
void BM_DeclareSounds(benchmark::State& state) {
    for (auto _ : state) {
        engine::AudioClip::Reset();
        assets::RegisterSoundManifest();
    }
    engine::AudioClip::Reset();
}
BENCHMARK(BM_DeclareSounds)->Unit(benchmark::kMicrosecond);

// Every clip and track made and encoded on one thread.
void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : assets::SoundRecipes())
            benchmark::DoNotOptimize(engine::WavEncoder::Encode(assets::MakeSound(r, r.seconds)));
    state.counters["mixer_MB"] = MixerMegabytes();
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

// The mixer opened on the dummy driver; `wait`: until its helper threads have made every
// clip and the mixer holds them all (what the window's start-up costs with every sound made),
// else only what the start-up waits for before its first frame.
void OpenMixer(benchmark::State& state, bool wait) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioClip::Reset();
    assets::RegisterSoundManifest();
    std::optional<engine::SdlMixerAudioBackend> mixer;
    for (auto _ : state) {
        state.PauseTiming();  // closing the last one is not start-up
        mixer.reset();
        state.ResumeTiming();
        if (!mixer.emplace().Open()) {
            state.SkipWithError("the dummy audio driver would not open");
            break;
        }
        if (wait) mixer->WaitForSounds();
        benchmark::DoNotOptimize(mixer->chunkCount());
    }
    mixer.reset();
    engine::AudioClip::Reset();
}

void BM_OpenMixer(benchmark::State& state) {
    OpenMixer(state, false);
}
BENCHMARK(BM_OpenMixer)->Unit(benchmark::kMillisecond);

void BM_OpenMixerWithAllSounds(benchmark::State& state) {
    OpenMixer(state, true);
}
BENCHMARK(BM_OpenMixerWithAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
