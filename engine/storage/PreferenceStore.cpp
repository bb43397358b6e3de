/*
 * Keeps typed preferences in a SQLite table and holds changes in memory until Save. Connect opens
 * the database, runs the setup SQL and prepares the three statements that reads and saves reuse.
 * Set, Delete and DeleteAll touch only pending_ and clearAll_, and Get looks there before it reads
 * the table. Save writes both in one transaction and clears them only after the commit. No method
 * here takes a lock, and the prepared statements are shared between calls, so the caller has to
 * keep calls from overlapping.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// These numbers are both the variant's indexes and the kinds stored in the table, so reordering
// them or the variant's alternatives would make saved rows read as another kind.
enum Kind { kInt = 0, kInt64 = 1, kFloat = 2, kText = 3 };

// Keys and values are always bound, never spliced into SQL text.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // step; callers clear the bindings afterwards.
    sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* s, int index, const PreferenceStore::Value& value) {
    switch (value.index()) {
        case kInt:
            sqlite3_bind_int64(s, index, std::get<kInt>(value));
            break;
        case kInt64:
            sqlite3_bind_int64(s, index, std::get<kInt64>(value));
            break;
        case kFloat:
            sqlite3_bind_double(s, index, std::get<kFloat>(value));
            break;
        default:
            BindText(s, index, std::get<kText>(value));
            break;
    }
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    // SQLite answers a null pointer for a value of no bytes, which becomes an empty string. The
    // size comes from the column, so text with a NUL inside is kept whole.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(s, column));
    const int size = sqlite3_column_bytes(s, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// The stored row as a value, or nothing when the row does not hold what its kind says.
std::optional<PreferenceStore::Value> ColumnValue(sqlite3_stmt* s) {
    const auto kind = sqlite3_column_int64(s, 0);
    const int type = sqlite3_column_type(s, 1);
    switch (kind) {
        case kInt: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            const std::int64_t v = sqlite3_column_int64(s, 1);
            // A row marked int may still hold a wider number; it is refused here instead of being
            // cut to 32 bits.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            return PreferenceStore::Value(std::in_place_index<kInt>, static_cast<int>(v));
        }
        case kInt64:
            if (type != SQLITE_INTEGER) return std::nullopt;
            return PreferenceStore::Value(std::in_place_index<kInt64>, sqlite3_column_int64(s, 1));
        case kFloat:
            // SQLite keeps a NaN as NULL.
            if (type == SQLITE_NULL)
                return PreferenceStore::Value(std::in_place_index<kFloat>,
                                              std::numeric_limits<float>::quiet_NaN());
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PreferenceStore::Value(std::in_place_index<kFloat>,
                                          static_cast<float>(sqlite3_column_double(s, 1)));
        case kText:
            if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
            return PreferenceStore::Value(std::in_place_index<kText>, ColumnText(s, 1));
        default:
            return std::nullopt;
    }
}

// The write version in a database header (byte 18): 1 or 2 are writable; a higher one makes
// SQLite open the file read-only, which no later save could get past.
std::optional<std::string> HeaderForbidsWriting(const std::string& path) {
    char header[100] = {};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the 100-byte header, an empty one included, is not judged here.
    if (!in.read(header, sizeof header)) return std::nullopt;
    if (std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16))
        return std::nullopt;
    const auto writeVersion = static_cast<unsigned char>(header[18]);
    if (writeVersion <= 2) return std::nullopt;
    return "its header allows reading only (write version " + std::to_string(writeVersion) + ")";
}

// SQLite's words for an open or write that fails ("unable to open database file", "disk I/O
// error") say nothing of the cause a player can mend: the folder's state, when it explains it.
std::string WithFolderProblem(std::string message, const std::string& path) {
    if (path.empty() || path == ":memory:") return message;
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(path), ec).parent_path();
    if (auto problem = Files::FolderProblem(folder)) message += "; " + *problem;
    return message;
}

}  // namespace

void PreferenceStore::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    // sqlite3_close refuses while a statement is still prepared, so all three are finalized before
    // it.
    select_.reset();
    upsert_.reset();
    remove_.reset();
    sqlite3_close(db_);
}

std::unique_ptr<PreferenceStore> PreferenceStore::Connect(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. Wrapping it before rc is
    // checked lets the failure message be read from it and closes it on the early returns.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, path));
    if (rc != SQLITE_OK) {
        store->LogFailure("Cannot open preferences");
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    if (!store->Exec(kSetupSql) || !store->Prepare()) return nullptr;
    // SQLite may fall back to read-only access on a write-protected file although read-write was
    // asked for, so the outcome is asked of the connection.
    store->readOnly_ = sqlite3_db_readonly(db, "main") == 1;
    if (store->readOnly_)
        Log::Error(WithFolderProblem("Preferences file " + path +
                                         " can be read but not written: this session's changes "
                                         "will not be kept",
                                     path));
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

std::optional<std::string> PreferenceStore::Damage(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<std::string> damage;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        // integrity_check, not quick_check: only it sees rows out of key order (a changed byte
        // in a key), which would hide saved rows from their keys; the store is small.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A sound database answers the single row "ok"; another text is the first problem
            // found and serves as the reason.
            if (!first || std::string_view(first) != "ok") damage = first ? first : "damaged pages";
        }
        // The low byte is the primary code, so an extended one such as 267 counts as
        // SQLITE_CORRUPT (11). Other failures, such as a busy database, are not called damage.
        const int code = sqlite3_errcode(db) & 0xff;
        if (!damage && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT))
            damage = sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    if (!damage) damage = HeaderForbidsWriting(path);
    return damage;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    return Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

bool PreferenceStore::Prepare() {
    auto prepare = [this](const char* sql, Statement& out) {
        sqlite3_stmt* s = nullptr;
        const bool ok =
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) == SQLITE_OK;
        out.reset(s);
        if (!ok) LogFailure("Cannot prepare preferences");
        return ok;
    };
    return prepare("SELECT kind, value FROM prefs WHERE key = ?1", select_) &&
           prepare(kUpsertSql, upsert_) && prepare("DELETE FROM prefs WHERE key = ?1", remove_);
}

bool PreferenceStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure("Preferences failed");
    return false;
}

void PreferenceStore::LogFailure(std::string_view what) const {
    const std::string message =
        fmt::format("{} ({}): {}", what, path_, db_ ? sqlite3_errmsg(db_) : "out of memory");
    Log::Error(WithFolderProblem(message, path_));
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) {
    // An entry with no value is a pending delete and is answered as such, hiding the row still in
    // the table.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (clearAll_) return std::nullopt;
    return ReadSaved(key);
}

std::optional<PreferenceStore::Value> PreferenceStore::ReadSaved(std::string_view key) {
    sqlite3_stmt* s = select_.get();
    BindText(s, 1, key);
    std::optional<Value> value;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        value = ColumnValue(s);
        if (!value) Log::Warningf("Preference \"{}\" holds an unreadable value; ignored", key);
    } else if (rc != SQLITE_DONE) {
        LogFailure("Cannot read preferences");
    }
    // The value has been copied out by now: a reset ends the read and invalidates the row's
    // memory, and clearing drops the pointer to the caller's key.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return value;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (auto it = pending_.find(key); it != pending_.end()) {
        it->second = std::move(value);
        return;
    }
    pending_.emplace(std::string(key), std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
    if (auto it = pending_.find(key); it != pending_.end()) {
        // The entry stays, emptied: erasing it would let the saved row show through again, and
        // Save would not delete it.
        it->second.reset();
        return;
    }
    pending_.emplace(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    // Earlier changes are moot once everything goes; later ones gather on top. After DeleteAll and
    // Set of "a", Get finds "a" but no other saved key, and Save empties the table before it
    // writes "a".
    pending_.clear();
    clearAll_ = true;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) return true;
    if (readOnly_) return false;  // said once, at open
    // IMMEDIATE takes the write lock at the start, so a database busy elsewhere fails here before
    // a row is written.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (!WritePending() || !Exec("COMMIT")) {
        // The result is ignored, since SQLite may already have rolled back by itself after some
        // errors.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("Preferences not saved; the changes stay pending");
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    return true;
}

bool PreferenceStore::WritePending() {
    if (clearAll_ && !Exec("DELETE FROM prefs")) return false;
    // Every row binds all its parameters; the keys bound last are let go after the loop.
    struct Unbind {
        sqlite3_stmt* a;
        sqlite3_stmt* b;
        ~Unbind() {
            sqlite3_clear_bindings(a);
            sqlite3_clear_bindings(b);
        }
    } unbind{upsert_.get(), remove_.get()};
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* s = value ? upsert_.get() : remove_.get();
        BindText(s, 1, key);
        if (value) {
            sqlite3_bind_int(s, 2, static_cast<int>(value->index()));
            BindValue(s, 3, *value);
        }
        const int rc = sqlite3_step(s);
        // A stepped statement must be reset before it can be bound again for the next key; rc
        // keeps the step's result for the check below.
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            LogFailure("Cannot write preferences");
            return false;
        }
    }
    return true;
}

}  // namespace engine
