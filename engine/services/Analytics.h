#pragma once
// Local analytics: the stand-in for the cloud analytics service and the sink of the engine's
// own custom events. Events are kept in memory (the most recent ones) and appended as JSON
// lines to "analytics.jsonl" in the persistent data folder. Nothing leaves the machine.
// Thread-safe: collection may be switched from a service continuation.
//
//   engine::Analytics::CustomEvent("PlayLevel", {{"level", 3}});
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

using AnalyticsParams = std::vector<std::pair<std::string, Value>>;

struct AnalyticsEvent {
    enum class Channel { Cloud, Custom };
    Channel channel = Channel::Cloud;
    std::string name;
    // In the order given; a name may repeat.
    AnalyticsParams params;
};

class Analytics {
  public:
    // Cloud analytics. While collection is off, its events are dropped.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view param, std::int64_t value);
    static void LogEvent(std::string_view name, std::string_view param, std::string_view value);
    static void LogEvent(std::string_view name, const AnalyticsParams& params);
    static void SetCurrentScreen(std::string_view screen, std::string_view screenClass);
    static void SetUserProperty(std::string_view name, std::string_view value);

    // The engine's custom events; always recorded.
    static void CustomEvent(std::string_view name, const AnalyticsParams& params = {});

    // What was recorded (oldest first), the user properties and the current screen.
    static std::vector<AnalyticsEvent> Events();
    static std::map<std::string, std::string> UserProperties();
    static std::pair<std::string, std::string> CurrentScreen();
    // "<data folder>/analytics.jsonl"
    static std::filesystem::path LogFile();
    // How many events stay in memory; older ones are dropped (the file keeps them).
    static constexpr std::size_t kKeptEvents = 10000;

    // Forgets everything in memory and switches collection back on (tests, a new world).
    static void Reset();
};

}  // namespace engine
