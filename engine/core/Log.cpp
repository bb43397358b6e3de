/*
 * Sends each log line to stderr, to an optional file and to any number of registered sinks, each
 * with its own minimum level. The outputs live in one shared state behind a mutex; each change to
 * them ends with UpdateThreshold, which keeps the lowest level that some output still takes. A
 * line is written to stderr and the file under the lock, and to the sinks after it is released.
 * LogCapture is such a sink, which stores the entries for later queries.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

namespace engine {

void LogLine(LogLevel level, std::string_view message) {
    Log::Write(level, message);
}

namespace {

struct SinkEntry {
    int id;
    LogLevel minimum;
    Log::Sink sink;
};
using SinkList = std::vector<SinkEntry>;

// Read and changed only with mutex held, apart from a sink list already copied out by WriteLine.
struct LogState {
    std::mutex mutex;
    bool stderrEnabled = true;
    LogLevel minimumStderr = LogLevel::Info;
    std::unique_ptr<std::ofstream> file;
    // Kept for the message that reports a failed write.
    std::string filePath;
    LogLevel minimumFile = LogLevel::Info;
    // Replaced, never changed in place, so a line copies one pointer rather than every sink.
    std::shared_ptr<const SinkList> sinks = std::make_shared<const SinkList>();
    // Counts up and is not wound back, so a removed sink's id does not pass to a later one.
    int nextSink = 1;
};

LogState& State() {
    // Built on first use, so logging also works from the static initialisers of other files.
    static LogState state;
    return state;
}

// A file that opened but takes no lines (a full disk, /dev/full) is let go, and said once.
std::string DropFailedFile(LogState& s) {
    // A stream tests false after a failed write or flush; an empty answer means there is nothing
    // to report.
    if (!s.file || *s.file) return {};
    // Read before the message is built, since allocating could change errno.
    const int err = errno;
    std::string said = "The log file " + s.filePath + " cannot be written: " +
                       (err != 0 ? std::strerror(err) : "the write failed") +
                       "; the log goes on without it";
    s.file.reset();
    return said;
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

void Log::WriteLine(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::shared_ptr<const SinkList> sinks;
    std::string fileFailed;
    {
        std::lock_guard lock(s.mutex);
        if (s.stderrEnabled && level >= s.minimumStderr) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                         LogLevelName(level).data(), static_cast<int>(message.size()),
                         message.data());
        }
        if (s.file && level >= s.minimumFile) {
            // Cleared so that a code left by an earlier, unrelated call is not given as the
            // reason.
            errno = 0;
            *s.file << '[' << LogLevelName(level) << "] " << message << '\n';
            // Pushes the line out now, so that a failure shows on this line and not on a later
            // one.
            s.file->flush();
            fileFailed = DropFailedFile(s);
            // The file no longer counts as an output, so the lowest level may have risen.
            if (!fileFailed.empty()) UpdateThreshold();
        }
        // The copied pointer keeps this list alive and unchanged during the loop below, even if
        // AddSink or RemoveSink publishes a new one meanwhile.
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that one may log again.
    if (!sinks->empty()) {
        const LogEntry entry{level, std::string(message)};
        for (const SinkEntry& e : *sinks)
            if (level >= e.minimum) e.sink(entry);
    }
    // Has to wait until the lock is released, as the nested call takes the same mutex. The file is
    // already let go, so the news reaches the outputs that remain.
    if (!fileFailed.empty()) WriteLine(LogLevel::Error, fileFailed);
}

// The caller must hold the state's mutex; it is not taken here. With stderr at Warning, no file
// and one sink at Info, the result is Info.
void Log::UpdateThreshold() {
    const LogState& s = State();
    LogLevel lowest = LogLevel::Error;
    bool any = false;
    const auto take = [&](LogLevel l) {
        lowest = any ? std::min(lowest, l) : l;
        any = true;
    };
    if (s.stderrEnabled) take(s.minimumStderr);
    if (s.file) take(s.minimumFile);
    for (const SinkEntry& e : *s.sinks)
        take(e.minimum);
    // With no output at all nothing is written: every level is filtered.
    threshold_.store(any ? static_cast<int>(lowest) : static_cast<int>(LogLevel::Error) + 1,
                     std::memory_order_relaxed);
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
    UpdateThreshold();
}

void Log::SetMinimumStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimumStderr = level;
    UpdateThreshold();
}

// The old file is closed first and stays closed even if the new one cannot be opened. An empty
// path just turns the file off and answers true. An existing file is appended to.
bool Log::SetFile(const std::string& path, LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().file.reset();
    State().filePath.clear();
    State().minimumFile = minimum;
    bool ok = true;
    if (!path.empty()) {
        auto file = std::make_unique<std::ofstream>(path, std::ios::app);
        if (*file) {
            State().file = std::move(file);
            State().filePath = path;
        } else
            ok = false;
    }
    UpdateThreshold();
    return ok;
}

int Log::AddSink(Sink sink, LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    LogState& s = State();
    const int id = s.nextSink++;
    // Changes go into a copy, because a line being written may still be looping over the present
    // list.
    auto next = std::make_shared<SinkList>(*s.sinks);
    next->push_back(SinkEntry{id, minimum, std::move(sink)});
    s.sinks = std::move(next);
    UpdateThreshold();
    return id;
}

// An unknown id removes nothing.
void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    LogState& s = State();
    auto next = std::make_shared<SinkList>(*s.sinks);
    std::erase_if(*next, [id](const SinkEntry& e) { return e.id == id; });
    s.sinks = std::move(next);
    UpdateThreshold();
}

// The sink holds this object's address, so the object must stay in place until its destructor
// removes the sink. Sinks run outside the log's lock, possibly on several threads at once, so the
// entries need a mutex of their own.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](const LogEntry& e) {
          std::lock_guard lock(mutex_);
          entries_.push_back(e);
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

// Answers a copy, so the caller can read it while new lines arrive.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// Takes exactly this level, not the higher ones as well.
std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

// Counts entries, not occurrences: a message holding the text twice adds one. An empty text
// matches every entry.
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
