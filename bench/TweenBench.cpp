// Updating 5,000 running tweens, beside a plain loop that computes the same eased values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweener.h"

namespace {

constexpr int kTweens = 5000;
constexpr double kDelta = 1.0 / 60.0;

// The remainder runs from 0 to InOutBounce - 1, so adding 1 skips value 0 and ends exactly on
// InOutBounce.
engine::Ease EaseOf(int i) {
    // Every curve but Unset, in turn.
    return static_cast<engine::Ease>(1 + i % (static_cast<int>(engine::Ease::InOutBounce)));
}

// Seven lengths from 1.0 to 2.5 s: i = 6 gives 2.5 and i = 7 is back at 1.0, so the loops do not
// all restart together.
float DurationOf(int i) {
    return 1.0f + static_cast<float>(i % 7) * 0.25f;
}

void BM_TweenServiceUpdate(benchmark::State& state) {
    engine::World world;
    engine::TweenService& service = world.Service<engine::TweenService>();
    // Sized once and never resized, because each tween's getter and setter hold a raw pointer to
    // its element.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* slot = &values[i];
        service
            .Make<engine::Tweener<float>>([slot] { return *slot; },
                                          [slot](const float& v) { *slot = v; }, 1.0f,
                                          DurationOf(i))
            .SetEase(EaseOf(i))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        service.Update(kDelta, kDelta);
        // Together these two make the compiler treat the stored values as read, so the writes
        // cannot be dropped.
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenServiceUpdate);

// The baseline: the same values, computed in a loop over plain arrays.
void BM_PlainEasedLoop(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<double> elapsed(kTweens, 0.0);
    std::vector<float> durations(kTweens);
    std::vector<engine::Ease> eases(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        durations[i] = DurationOf(i);
        eases[i] = EaseOf(i);
    }
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            elapsed[i] += kDelta;
            const double n = elapsed[i] / durations[i];
            // Keeps only the fraction of the current loop: 1.5 s elapsed at a duration of 1.25
            // gives n = 1.2 and t = 0.2.
            const float t = static_cast<float>(n - std::floor(n));
            // Start plus distance times ease, written out for the tweens' start of 0 and target of
            // 1.
            values[i] = 0.0f + (1.0f - 0.0f) * engine::EaseEvaluate(eases[i], t);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    // Counted as in the tween benchmark, so both report a rate in tweens per second.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainEasedLoop);

}  // namespace
