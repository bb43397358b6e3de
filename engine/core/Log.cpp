#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool stderrEnabled = true;
    LogLevel minimumStderr = LogLevel::Info;
    std::unique_ptr<std::ofstream> file;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    const LogEntry entry{level, std::string(message)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.stderrEnabled && level >= s.minimumStderr) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                         LogLevelName(level).data(), static_cast<int>(message.size()),
                         message.data());
        }
        if (s.file) {
            *s.file << '[' << LogLevelName(level) << "] " << message << '\n';
            s.file->flush();
        }
        for (const auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    // Sinks run outside the lock so that one may log again.
    for (const auto& sink : sinks)
        sink(entry);
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

void Log::SetMinimumStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimumStderr = level;
}

bool Log::SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    State().file.reset();
    if (path.empty()) return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) return false;
    State().file = std::move(file);
    return true;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextSink++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](const LogEntry& e) {
          std::lock_guard lock(mutex_);
          entries_.push_back(e);
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
