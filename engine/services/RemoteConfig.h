#pragma once
// Local stand-in for remote configuration: defaults set by the game, values "fetched" from
// "remote-config.json" in the persistent data folder (one JSON object of texts, numbers and
// booleans), made active by Activate. Thread-safe; the fetch answers on the service worker.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Value.h"

namespace engine {

ENGINE_ENUM(FetchStatus, int, Success = 0, Failure, Pending)
ENGINE_ENUM(RemoteValueSource, int, StaticValue = 0, DefaultValue, RemoteValue)

// One configuration value as text, with typed readings. A reading that the text cannot
// stand for throws std::invalid_argument; an empty text reads as 0 and false.
class RemoteConfigValue {
  public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source)
        : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    long long LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    RemoteValueSource Source() const { return source_; }

  private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::StaticValue;
};

class RemoteConfig {
  public:
    static void SetDefaults(const std::map<std::string, Value>& defaults);
    // Reads the local file; `done` runs on the service worker with Success, or Failure when
    // the file is missing or not a JSON object (the last fetched values stay).
    static void FetchAsync(std::function<void(FetchStatus)> done);
    // Makes the last fetched values active; true only when there were new ones.
    static bool Activate();
    // The active value, else the default, else an empty static value.
    static RemoteConfigValue GetValue(std::string_view key);

    // "<data folder>/remote-config.json"
    static std::filesystem::path SourceFile();
    // Forgets defaults, fetched and active values (tests).
    static void Reset();
};

}  // namespace engine
