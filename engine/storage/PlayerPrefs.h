#pragma once
// The key-value preference store, on SQLite. Set* changes are pending until Save, which
// writes them all in one transaction, so a crash leaves the last saved state whole. Pending
// changes are also saved at quit. In memory for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class PlayerPrefs {
  public:
    // Opens (or creates) the store file; false with an error line when it cannot.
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
    static void Save();
};

}  // namespace engine
