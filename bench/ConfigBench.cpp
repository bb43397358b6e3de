/*
 * Times the full configuration load against a bare baseline that only reads the same tables and
 * cuts them into cells. The gap between the two results is roughly the cost of typed conversion
 * and indexing.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/Register.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

// Only the baseline reads this list, so it must be kept in step with what the manager loads.
const char* const kTables[] = {"ConfigLevel",    "ConfigMachine", "ConfigPattern",
                               "ConfigString",   "ConfigBooster", "ConfigBoss",
                               "ConfigTutorial", "ConfigEffect",  "ConfigEffectPattern"};

// Loading the nine shipped tables: reading, typed conversion of every cell, the indexes.
void BM_LoadAllConfig(benchmark::State& state) {
    // Logging is silenced so that writing to stderr is not timed, and switched back on at the end.
    engine::Log::SetStderrEnabled(false);
    tavimor::RegisterData();
    for (auto _ : state) {
        // Without this, later passes could find the tables already loaded.
        ZQConfigManager::Instance().UnloadAll();
        // Release hands over the bare coroutine handle, so the frame must be destroyed here.
        auto routine = ZQConfigManager::Instance().LoadAll([] {}, false).Release();
        routine.resume();
        routine.destroy();
        benchmark::DoNotOptimize(ZQConfigManager::configLevel.get());
    }
    ZQConfigManager::Instance().UnloadAll();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LoadAllConfig)->Unit(benchmark::kMicrosecond);

// Baseline: the same text resources read into memory (the same engine call) and split into
// lines and cells at tabs.
void BM_ReadAndSplitConfig(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t cells = 0;
        for (const char* table : kTables) {
            const auto text = engine::Resources::LoadText(std::string("Config/") + table);
            std::string_view rest = *text;
            std::vector<std::string_view> line;
            while (!rest.empty()) {
                // A last line without a newline ends at the text's end: "a\tb\nc" gives two cells,
                // then one.
                const std::size_t end = std::min(rest.find('\n'), rest.size());
                std::string_view l = rest.substr(0, end);
                rest.remove_prefix(std::min(end + 1, rest.size()));
                line.clear();
                for (std::size_t tab; (tab = l.find('\t')) != std::string_view::npos;) {
                    line.push_back(l.substr(0, tab));
                    l.remove_prefix(tab + 1);
                }
                line.push_back(l);
                cells += line.size();
            }
        }
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_ReadAndSplitConfig)->Unit(benchmark::kMicrosecond);

}  // namespace
