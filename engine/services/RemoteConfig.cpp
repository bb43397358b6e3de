/*
 * Holds three text maps behind one mutex: defaults, fetched values that wait, and active values.
 * FetchAsync fills the waiting map on the service worker, Activate moves it into the active one,
 * and GetValue looks in the active map before the defaults. A fetch therefore changes nothing a
 * reader sees until Activate is called. Values stay text until a typed reading converts them.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Paths.h"
#include "engine/services/RemoteConfigJson.h"
#include "engine/services/ServiceWorker.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using TextMap = RemoteConfigTexts;

struct ConfigState {
    std::mutex mutex;
    TextMap defaults;
    // An empty optional means nothing new; a fetched object without members is an empty map, which
    // Activate still applies.
    std::optional<TextMap> fetched;  // fetched and not yet activated
    TextMap active;
};

ConfigState& ConfigData() {
    static ConfigState s;
    return s;
}

// Booleans are spelled out so that BooleanValue can read them back; null becomes the empty text,
// which reads as 0 or false.
std::string TextOf(const Value& v) {
    if (v.IsBool()) return v.AsBool() ? "true" : "false";
    return v.IsNull() ? "" : v.AsString();
}

std::optional<TextMap> ReadSource(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return std::nullopt;
    const auto text = Files::ReadAllText(file);
    if (!text) return std::nullopt;
    auto out = ReadRemoteConfigTexts(*text);
    if (!out) Log::Warning("Remote configuration file is not a JSON object: " + file.string());
    return out;
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

[[noreturn]] void Unreadable(const std::string& text, const char* as) {
    throw std::invalid_argument("\"" + text + "\" is not a " + as);
}

}  // namespace

long long RemoteConfigValue::LongValue() const {
    if (text_.empty()) return 0;
    if (const auto v = Text::TryParseInt64(text_)) return *v;
    Unreadable(text_, "whole number");
}

double RemoteConfigValue::DoubleValue() const {
    if (text_.empty()) return 0;
    // std::stod throws one type for no number and another for a value out of range; both end in
    // the single exception from Unreadable.
    try {
        std::size_t used = 0;
        const double v = std::stod(text_, &used);
        // std::stod stops at the first character it cannot use: "1.5x" gives 1.5 with 3 of 4
        // characters used, and is refused.
        if (used == text_.size()) return v;
    } catch (const std::exception&) {
    }
    Unreadable(text_, "number");
}

bool RemoteConfigValue::BooleanValue() const {
    static const char* const kTrue[] = {"1", "true", "t", "yes", "y", "on"};
    static const char* const kFalse[] = {"", "0", "false", "f", "no", "n", "off"};
    const std::string t = Lower(text_);
    for (const char* s : kTrue)
        if (t == s) return true;
    for (const char* s : kFalse)
        if (t == s) return false;
    Unreadable(text_, "boolean");
}

void RemoteConfig::SetDefaults(const std::map<std::string, Value>& defaults) {
    // Built before the lock is taken; the result replaces the whole earlier map, so keys missing
    // from the new defaults are gone.
    TextMap texts;
    for (const auto& [key, value] : defaults)
        texts[key] = TextOf(value);
    std::lock_guard lock(ConfigData().mutex);
    ConfigData().defaults = std::move(texts);
}

void RemoteConfig::FetchAsync(std::function<void(FetchStatus)> done) {
    // The folder is read on the caller's thread: the worker must not outlive a test's folder
    // choice.
    std::filesystem::path file = SourceFile();
    ServiceWorker::Post([file = std::move(file), done = std::move(done)] {
        auto values = ReadSource(file);
        const FetchStatus status = values ? FetchStatus::Success : FetchStatus::Failure;
        if (values) {
            std::lock_guard lock(ConfigData().mutex);
            ConfigData().fetched = std::move(values);
        }
        // The lock has been released by now, so `done` may call Activate or GetValue without
        // blocking on the same mutex.
        if (done) done(status);
    });
}

bool RemoteConfig::Activate() {
    ConfigState& s = ConfigData();
    std::lock_guard lock(s.mutex);
    if (!s.fetched) return false;
    s.active = std::move(*s.fetched);
    // Moving the map out leaves the optional engaged; without the reset a second Activate would
    // report new values again.
    s.fetched.reset();
    return true;
}

RemoteConfigValue RemoteConfig::GetValue(std::string_view key) {
    ConfigState& s = ConfigData();
    std::lock_guard lock(s.mutex);
    // A key that is present with an empty text still wins over its default.
    if (const auto it = s.active.find(key); it != s.active.end())
        return {it->second, RemoteValueSource::RemoteValue};
    if (const auto it = s.defaults.find(key); it != s.defaults.end())
        return {it->second, RemoteValueSource::DefaultValue};
    return {};
}

std::filesystem::path RemoteConfig::SourceFile() {
    return Paths::PersistentDataPath() / "remote-config.json";
}

void RemoteConfig::Reset() {
    ConfigState& s = ConfigData();
    std::lock_guard lock(s.mutex);
    s.defaults.clear();
    s.fetched.reset();
    s.active.clear();
}

}  // namespace engine
