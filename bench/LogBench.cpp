#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Only warnings and errors reach an output, as in a busy frame.
class WarningsOnly {
  public:
    WarningsOnly() { Log::SetMinimumStderrLevel(LogLevel::Warning); }
    ~WarningsOnly() { Log::SetMinimumStderrLevel(LogLevel::Info); }
};

// A per-frame info line that no output takes: dropped before it is formatted.
void BM_LogFilteredLine(benchmark::State& state) {
    const WarningsOnly filter;
    int bottle = 0;
    const float x = 1.5f;
    for (auto _ : state)
        Log::Infof("Bottle {} left the play area at x {:.2f}", ++bottle, x);
    benchmark::DoNotOptimize(bottle);
}
BENCHMARK(BM_LogFilteredLine);

// Baseline: the same loop with no log call.
void BM_LogNoCall(benchmark::State& state) {
    int bottle = 0;
    float x = 1.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(++bottle);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_LogNoCall);

// For scale: the same line formatted and handed to a sink that drops it.
void BM_LogWrittenLine(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    const int sink = Log::AddSink([](const LogEntry& e) { benchmark::DoNotOptimize(e); });
    int bottle = 0;
    const float x = 1.5f;
    for (auto _ : state)
        Log::Infof("Bottle {} left the play area at x {:.2f}", ++bottle, x);
    Log::RemoveSink(sink);
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LogWrittenLine);

}  // namespace
