#pragma once
// Engine log: info, warning, error. Thread-safe; writes to stderr and an optional file, and
// can be captured (tests read what was logged). Each output has a lowest level it takes; a
// line no output takes is dropped before it is formatted, for the cost of one atomic load.
#include <fmt/core.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogFwd.h"

namespace engine {

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    // Whether any output takes lines of this level.
    static bool Enabled(LogLevel level) {
        return static_cast<int>(level) >= threshold_.load(std::memory_order_relaxed);
    }
    static void Write(LogLevel level, std::string_view message) {
        if (Enabled(level)) WriteLine(level, message);
    }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Formatted only when some output takes the level.
    template <typename... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Info))
            WriteLine(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Warning))
            WriteLine(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Error))
            WriteLine(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void SetStderrEnabled(bool enabled);
    static void SetMinimumStderrLevel(LogLevel level);
    // Appends every line of `minimum` and above to the file; an empty path closes it.
    static bool SetFile(const std::string& path, LogLevel minimum = LogLevel::Info);

    using Sink = std::function<void(const LogEntry&)>;
    // The sink gets every line of `minimum` and above.
    static int AddSink(Sink sink, LogLevel minimum = LogLevel::Info);
    static void RemoveSink(int id);

  private:
    static void WriteLine(LogLevel level, std::string_view message);
    // The lowest level any output takes; recomputed whenever an output changes.
    static void UpdateThreshold();
    inline static std::atomic<int> threshold_{static_cast<int>(LogLevel::Info)};
};

// Collects every entry logged while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel level) const;
    // Entries whose message contains the text, at any level (or the given one).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
