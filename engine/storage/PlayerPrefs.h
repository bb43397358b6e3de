#pragma once
// The key-value preference store, on SQLite. Set* changes are pending until Save, which
// writes them all in one transaction, so a crash leaves the last saved state whole. Reads see
// pending changes. Pending changes are also saved by Close (the application calls it at
// quit). In memory for tests.
//
// Each key holds one kind of value. A getter meets a key of another kind with its default,
// except that the two integer kinds convert: GetInt64 widens an int, and GetInt narrows an
// int64 that fits in 32 bits (one that does not fit answers the default).
//
// Used before any Open, the store opens DefaultPath(). A damaged file (not a database, or
// damaged pages) is moved aside as "<file>.corrupt-<yyyyMMdd-HHmmss>" with one error line
// naming both, and a new store is made. A file that cannot be opened for another reason (no
// access, a folder in the way) is left untouched and the store runs in memory for the
// session, with an error line.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class PlayerPrefs {
  public:
    // <persistent data folder>/prefs.sqlite
    static std::string DefaultPath();
    // Opens (or creates) the store file, after closing (and saving) the current one; false
    // with an error line when it cannot (the store is then in memory).
    static bool Open(const std::string& path);
    // A fresh in-memory store (tests).
    static void OpenInMemory();
    static void Close();  // saves pending changes first

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt64(std::string_view key, std::int64_t value);
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every pending change in one transaction; false (changes kept pending) when the
    // write fails.
    static bool Save();
};

}  // namespace engine
