/*
 * Serves the preference calls from one process-wide PreferenceStore behind a mutex. The typed
 * setters and getters go through Write and Read, which use WithStore to take the lock, open the
 * default file when no store is open, and run on the store. Opening a file goes in a fixed order:
 * save and close the current store, move a damaged file aside, connect, and fall back to memory
 * when that fails. A getter's default is applied last, outside the store.
 */
#include "engine/storage/PlayerPrefs.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

struct PrefsState {
    // Guards store for the whole of an operation; functions named Locked expect the caller to hold
    // it.
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
};

PrefsState& PrefsData() {
    static PrefsState s;
    return s;
}

// The store is dropped even when Save fails, so this is the last chance for its pending changes.
void CloseLocked(PrefsState& s) {
    if (!s.store) return;
    // A store that cannot be written said so when it was opened.
    if (!s.store->Save() && !s.store->readOnly())
        Log::Errorf("Unsaved preference changes lost ({})", s.store->path());
    s.store.reset();
}

// A free name beside the damaged file: "<file>.corrupt-<local date and time>".
std::string AsideName(const std::string& path) {
    const DateTime now = DateTime::FromTimePoint(std::chrono::system_clock::now(), true);
    const std::string base = path + ".corrupt-" + Text::ToString(now, "yyyyMMdd-HHmmss");
    std::string name = base;
    // A second damaged file within the same second gets -2, then -3, so that an earlier copy is
    // not overwritten by the rename.
    for (int n = 2; Files::Exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// A damaged store would fail the same way at every start: it is moved aside (its journal
// with it) so that a new one can be made, and nothing of it is lost.
void MoveAsideIfDamaged(const std::string& path) {
    const auto damage = PreferenceStore::Damage(path);
    if (!damage) return;
    const std::string aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return;  // the open below then fails and says so
    std::error_code ignored;
    // SQLite finds a journal by the database's name plus -wal: left behind, it would sit beside
    // the new database, and the kept copy would lack the changes still in it.
    if (std::filesystem::exists(path + "-wal", ignored))
        std::filesystem::rename(path + "-wal", aside + "-wal", ignored);
    // The -shm file is only an index of the journal that SQLite can rebuild, so it is removed
    // rather than kept.
    std::filesystem::remove(path + "-shm", ignored);
    Log::Errorf(
        "Preferences file {} was damaged ({}); it is kept as {} and a new one is started, so "
        "earlier settings and progress start afresh",
        path, *damage, aside);
}

bool OpenLocked(PrefsState& s, const std::string& path) {
    // Closing comes first: when path is the file already open, its changes are saved and its
    // connection is gone before the file is checked and perhaps renamed.
    CloseLocked(s);
    MoveAsideIfDamaged(path);
    s.store = PreferenceStore::Open(path);
    if (s.store) return true;
    Log::Errorf("Preferences kept in memory for this session: {} cannot be used", path);
    s.store = PreferenceStore::OpenInMemory();
    return false;
}

// Runs fn on the open store, opening the default file first when none is open.
template <typename Fn>
auto WithStore(Fn&& fn) {
    PrefsState& s = PrefsData();
    // The mutex is not recursive, so fn must not call a PlayerPrefs method that locks; it would
    // deadlock.
    std::lock_guard lock(s.mutex);
    if (!s.store) OpenLocked(s, PlayerPrefs::DefaultPath());
    return fn(*s.store);
}

template <typename T>
std::optional<T> Read(std::string_view key) {
    return WithStore([&](PreferenceStore& store) -> std::optional<T> {
        auto value = store.Get(key);
        if (!value) return std::nullopt;
        if (auto* v = std::get_if<T>(&*value)) return std::move(*v);
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (auto* i = std::get_if<int>(&*value)) return *i;
        }
        if constexpr (std::is_same_v<T, int>) {
            if (auto* l = std::get_if<std::int64_t>(&*value)) {
                // A stored 3000000000 is beyond int and falls through to nothing, so GetInt
                // answers its default instead of a wrapped number.
                if (*l >= std::numeric_limits<int>::min() && *l <= std::numeric_limits<int>::max())
                    return static_cast<int>(*l);
            }
        }
        return std::nullopt;
    });
}

void Write(std::string_view key, PreferenceStore::Value value) {
    WithStore([&](PreferenceStore& store) { store.Set(key, std::move(value)); });
}

}  // namespace

std::string PlayerPrefs::DefaultPath() {
    return (Paths::PersistentDataPath() / "prefs.sqlite").string();
}

bool PlayerPrefs::Open(const std::string& path) {
    PrefsState& s = PrefsData();
    std::lock_guard lock(s.mutex);
    return OpenLocked(s, path);
}

void PlayerPrefs::OpenInMemory() {
    PrefsState& s = PrefsData();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    s.store = PreferenceStore::OpenInMemory();
}

void PlayerPrefs::Close() {
    PrefsState& s = PrefsData();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    // The alternative is named outright because its index in the variant is what the store saves
    // as the kind.
    Write(key, PreferenceStore::Value(std::in_place_type<int>, value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt64(std::string_view key, std::int64_t value) {
    Write(key, PreferenceStore::Value(std::in_place_type<std::int64_t>, value));
}

std::int64_t PlayerPrefs::GetInt64(std::string_view key, std::int64_t defaultValue) {
    return Read<std::int64_t>(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Write(key, PreferenceStore::Value(std::in_place_type<float>, value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key).value_or(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, PreferenceStore::Value(std::in_place_type<std::string>, value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Read<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](PreferenceStore& store) { return store.Has(key); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](PreferenceStore& store) { store.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
    WithStore([](PreferenceStore& store) { store.DeleteAll(); });
}

bool PlayerPrefs::Save() {
    return WithStore([](PreferenceStore& store) { return store.Save(); });
}

}  // namespace engine
