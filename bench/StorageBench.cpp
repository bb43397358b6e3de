/*
 * Times saving 1,000 integer preferences through PlayerPrefs against writing the same keys
 * straight through SQLite. Each benchmark works on its own temporary database and prepares its
 * keys before the timed loop. Every iteration writes a new round number to all keys, so no pass
 * repeats the values already stored.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

using namespace engine;

namespace {

constexpr int kKeys = 1000;

// A fresh file in a fresh temp folder, removed afterwards.
class BenchFile {
  public:
    BenchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, which is why
        // the pattern is a mutable string.
        dir_ = ::mkdtemp(pattern.data());
    }
    ~BenchFile() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, as a destructor must not
        // throw.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string path() const { return (dir_ / "prefs.sqlite").string(); }

  private:
    std::filesystem::path dir_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("key" + std::to_string(i));
    return keys;
}

// 1,000 keys changed, then one Save: what a save of the player record costs, scaled up.
void BM_PrefsSave1000(benchmark::State& state) {
    BenchFile file;
    PlayerPrefs::Open(file.path());
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const auto& key : keys)
            PlayerPrefs::SetInt(key, round);
        PlayerPrefs::Save();
    }
    PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSave1000)->Unit(benchmark::kMicrosecond);

// Baseline: the same rows in one bare SQLite transaction, prepared statement, same schema
// and connection settings.
void BM_BareSqliteTransaction1000(benchmark::State& state) {
    BenchFile file;
    sqlite3* db = nullptr;
    sqlite3_open(file.path().c_str(), &db);
    // Setup comes before the prepare below, because SQLite resolves table names when it compiles a
    // statement.
    sqlite3_exec(db, PreferenceStore::kSetupSql, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, PreferenceStore::kUpsertSql, -1, &insert, nullptr);
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // One transaction spans the whole round, so the commit cost is paid once and not 1,000
        // times.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& key : keys) {
            // SQLITE_STATIC makes SQLite use the key's bytes without copying; keys stays unchanged
            // until after the statement is finalized.
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, 0);
            sqlite3_bind_int(insert, 3, round);
            sqlite3_step(insert);
            // A stepped statement must be reset before it can take new bindings.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Finalize comes first: sqlite3_close refuses to close a connection with a live statement.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteTransaction1000)->Unit(benchmark::kMicrosecond);

}  // namespace
