#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

constexpr int kBehaviours = 10000;

class Ticker : public Behaviour {
  public:
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// A whole frame over 10,000 behaviours: its Update and LateUpdate passes (no fixed step,
// since the clock does not move).
void BM_UpdateDispatch(benchmark::State& state) {
    TestWorld tw;
    for (int i = 0; i < kBehaviours; ++i)
        tw.world().CreateGameObject("T").AddComponent<Ticker>();
    tw.Step();
    for (auto _ : state)
        tw.world().Step();
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

// Baseline: a plain loop making the same two virtual calls on the same objects.
void BM_PlainVirtualLoop(benchmark::State& state) {
    TestWorld tw;
    std::vector<Behaviour*> objects;
    for (int i = 0; i < kBehaviours; ++i)
        objects.push_back(&tw.world().CreateGameObject("T").AddComponent<Ticker>());
    for (auto _ : state) {
        for (Behaviour* o : objects)
            o->Update();
        for (Behaviour* o : objects)
            o->LateUpdate();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

class Looper : public Behaviour {
  public:
    int resumes = 0;
    Routine Loop() {
        for (;;) {
            ++resumes;
            co_await NextFrame();
        }
    }
};

// 1,000 routines each resumed once per frame (a frame with nothing else in it).
void BM_RoutineResume(benchmark::State& state) {
    TestWorld tw;
    auto& looper = tw.world().CreateGameObject("L").AddComponent<Looper>();
    for (int i = 0; i < 1000; ++i)
        looper.StartRoutine(looper.Loop());
    for (auto _ : state)
        tw.world().Step();
    benchmark::DoNotOptimize(looper.resumes);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// Baseline: 1,000 std::function calls.
void BM_FunctionCall(benchmark::State& state) {
    int calls = 0;
    std::vector<std::function<void()>> fns(1000, [&calls] { benchmark::DoNotOptimize(++calls); });
    for (auto _ : state)
        for (auto& f : fns)
            f();
}
BENCHMARK(BM_FunctionCall)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The floor: resuming the same coroutines directly, with no scheduler.
void BM_BareCoroutineResume(benchmark::State& state) {
    TestWorld tw;
    auto& looper = tw.world().CreateGameObject("L").AddComponent<Looper>();
    std::vector<Routine::Handle> handles;
    for (int i = 0; i < 1000; ++i)
        handles.push_back(looper.Loop().Release());
    for (auto _ : state)
        for (auto h : handles)
            h.resume();
    for (auto h : handles)
        h.destroy();
    benchmark::DoNotOptimize(looper.resumes);
}
BENCHMARK(BM_BareCoroutineResume)->Unit(benchmark::kMicrosecond);

// The same frame with no routine in it: what BM_RoutineResume spends beyond this is the
// scheduler's own.
void BM_FrameWithoutRoutines(benchmark::State& state) {
    TestWorld tw;
    tw.world().CreateGameObject("L").AddComponent<Looper>();
    for (auto _ : state)
        tw.world().Step();
}
BENCHMARK(BM_FrameWithoutRoutines)->Unit(benchmark::kMicrosecond);
}  // namespace
