#pragma once
// One preference database: typed values by key in a SQLite file (or in memory). Changes stay
// pending in memory, where reads already see them, until Save writes them all (deletions
// and a full wipe included) in one transaction; a process that dies before Save leaves the
// file at its last saved state.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
  public:
    // The index is the kind stored beside the value in the file: 0 int, 1 int64, 2 float,
    // 3 text.
    using Value = std::variant<int, std::int64_t, float, std::string>;

    // Connection settings and schema, run on every connection (the benchmark uses them too).
    static constexpr const char* kSetupSql =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
    static constexpr const char* kUpsertSql =
        "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";

    // Opens or creates the file (and its folder); nothing, with an error line, when it is
    // not a usable database. A file that cannot be read is left as it is. A file that can be
    // read but not written is said once here, and its saves then fail without a word.
    static std::unique_ptr<PreferenceStore> Open(const std::string& path);
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    // What is wrong with the file at `path` when it is there but is no sound database (not a
    // database at all, damaged pages, rows out of key order, or a header that forbids writing);
    // nothing for a sound, missing or busy file. Reads only.
    static std::optional<std::string> Damage(const std::string& path);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::optional<Value> Get(std::string_view key);
    bool Has(std::string_view key) { return Get(key).has_value(); }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes the pending changes in one transaction. On failure nothing is written, the
    // changes stay pending (a later Save retries) and the answer is false.
    bool Save();
    bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }
    // The file can be read but not written (a read-only folder or file system).
    bool readOnly() const { return readOnly_; }
    const std::string& path() const { return path_; }

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    PreferenceStore(sqlite3* db, std::string path);
    static std::unique_ptr<PreferenceStore> Connect(const std::string& path, int flags);
    bool Prepare();
    std::optional<Value> ReadSaved(std::string_view key);
    bool WritePending();
    bool Exec(const char* sql);
    void LogFailure(std::string_view what) const;

    sqlite3* db_;
    std::string path_;
    Statement select_, upsert_, remove_;
    // A key maps to its new value, or to nothing when it is deleted.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearAll_ = false;  // DeleteAll since the last save: saved rows no longer count
    bool readOnly_ = false;
};

}  // namespace engine
