/*
 * Records events, screen changes and user properties in one mutex-guarded state and appends each
 * as a line to a log file. The event calls all funnel into Record, which applies the collection
 * switch, writes the line and then keeps the event in a bounded queue. Screen and property calls
 * check the same switch and write under the same lock. Queries return copies made under that lock,
 * so a caller's result does not change when more is recorded.
 */
#include "engine/services/Analytics.h"

#include <deque>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AnalyticsJson.h"

namespace engine {
namespace {

struct AnalyticsState {
    std::mutex mutex;
    bool collection = true;
    std::deque<AnalyticsEvent> events;
    std::map<std::string, std::string> userProperties;
    std::pair<std::string, std::string> screen;
    bool writeFailed = false;
};

AnalyticsState& AnalyticsData() {
    static AnalyticsState s;
    return s;
}

// One JSON line; the caller holds the state's lock so lines never interleave.
void AppendLine(AnalyticsState& s, const std::string& line) {
    const std::filesystem::path file = Analytics::LogFile();
    // Opened afresh for each line, so a failure affects one line and the next call tries again.
    // Binary mode keeps the line ending a single byte on Windows.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (!out) {
        // One warning per run of failures: three failed writes in a row warn once, and a success
        // in between re-arms the warning.
        if (!s.writeFailed) Log::Warning("Analytics: cannot write " + file.string());
        s.writeFailed = true;
        return;
    }
    s.writeFailed = false;
}

void Record(AnalyticsEvent event) {
    AnalyticsState& s = AnalyticsData();
    std::lock_guard lock(s.mutex);
    // Tested under the lock, so switching collection off takes effect between events, not halfway
    // through one.
    if (event.channel == AnalyticsEvent::Channel::Cloud && !s.collection) return;
    // Must come before the push, which moves the event away.
    AppendLine(s, AnalyticsEventLine(event));
    s.events.push_back(std::move(event));
    // With 10000 events held, the next one pushes out the oldest.
    while (s.events.size() > Analytics::kKeptEvents)
        s.events.pop_front();
}

}  // namespace

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(AnalyticsData().mutex);
    AnalyticsData().collection = enabled;
}

bool Analytics::IsCollectionEnabled() {
    std::lock_guard lock(AnalyticsData().mutex);
    return AnalyticsData().collection;
}

void Analytics::LogEvent(std::string_view name) {
    LogEvent(name, AnalyticsParams{});
}

void Analytics::LogEvent(std::string_view name, std::string_view param, std::int64_t value) {
    LogEvent(name, AnalyticsParams{{std::string(param), Value(value)}});
}

void Analytics::LogEvent(std::string_view name, std::string_view param, std::string_view value) {
    // The text is copied into an owned string because the recorded event outlives the caller's
    // view.
    LogEvent(name, AnalyticsParams{{std::string(param), Value(std::string(value))}});
}

void Analytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    Record(AnalyticsEvent{AnalyticsEvent::Channel::Cloud, std::string(name), params});
}

void Analytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    Record(AnalyticsEvent{AnalyticsEvent::Channel::Custom, std::string(name), params});
}

void Analytics::SetCurrentScreen(std::string_view screen, std::string_view screenClass) {
    AnalyticsState& s = AnalyticsData();
    std::lock_guard lock(s.mutex);
    // While collection is off, the previously recorded screen stays in place.
    if (!s.collection) return;
    s.screen = {std::string(screen), std::string(screenClass)};
    AppendLine(s, AnalyticsScreenLine(s.screen.first, s.screen.second));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    AnalyticsState& s = AnalyticsData();
    std::lock_guard lock(s.mutex);
    if (!s.collection) return;
    // A repeated name overwrites the value in memory, but each call still adds its own line to the
    // log.
    s.userProperties[std::string(name)] = std::string(value);
    AppendLine(s, AnalyticsUserPropertyLine(name, value));
}

std::vector<AnalyticsEvent> Analytics::Events() {
    std::lock_guard lock(AnalyticsData().mutex);
    return {AnalyticsData().events.begin(), AnalyticsData().events.end()};
}

std::map<std::string, std::string> Analytics::UserProperties() {
    std::lock_guard lock(AnalyticsData().mutex);
    return AnalyticsData().userProperties;
}

std::pair<std::string, std::string> Analytics::CurrentScreen() {
    std::lock_guard lock(AnalyticsData().mutex);
    return AnalyticsData().screen;
}

std::filesystem::path Analytics::LogFile() {
    return Paths::PersistentDataPath() / "analytics.jsonl";
}

void Analytics::Reset() {
    AnalyticsState& s = AnalyticsData();
    std::lock_guard lock(s.mutex);
    // Only memory is reset; lines already in the log file remain.
    s.collection = true;
    s.events.clear();
    s.userProperties.clear();
    s.screen = {};
    s.writeFailed = false;
}

}  // namespace engine
