#include "engine/core/Paths.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct PathState {
    std::mutex mutex;
    std::optional<fs::path> resourceRoot;
    std::optional<fs::path> dataPath;
};

PathState& State() {
    static PathState s;
    return s;
}

fs::path DefaultResourceRoot() {
    if (const char* env = std::getenv("TAVIMOR_RESOURCES"); env && *env) return env;
    return TAVIMOR_SOURCE_DIR;
}

fs::path DefaultDataPath() {
    if (const char* env = std::getenv("TAVIMOR_DATA"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "tavimor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tavimor";
    return fs::temp_directory_path() / "tavimor";
}

bool IsWithin(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (r->empty()) continue;  // trailing separator
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

}  // namespace

fs::path Paths::ResourceRoot() {
    std::lock_guard lock(State().mutex);
    if (!State().resourceRoot) State().resourceRoot = DefaultResourceRoot();
    return *State().resourceRoot;
}

void Paths::SetResourceRoot(fs::path root) {
    std::lock_guard lock(State().mutex);
    State().resourceRoot = std::move(root);
}

fs::path Paths::PersistentDataPath() {
    fs::path p;
    {
        std::lock_guard lock(State().mutex);
        if (!State().dataPath) State().dataPath = DefaultDataPath();
        p = *State().dataPath;
    }
    std::error_code ec;
    fs::create_directories(p, ec);
    return p;
}

void Paths::SetPersistentDataPath(fs::path path) {
    std::lock_guard lock(State().mutex);
    State().dataPath = std::move(path);
}

void Paths::ResetToDefaults() {
    std::lock_guard lock(State().mutex);
    State().resourceRoot.reset();
    State().dataPath.reset();
}

std::optional<fs::path> Paths::Confine(const fs::path& root, std::string_view relative) {
    const fs::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name()) {
        Log::Warningf("Refused path '{}': it must be relative to its folder", relative);
        return std::nullopt;
    }
    for (const auto& part : rel) {
        if (part == "..") {
            Log::Warningf("Refused path '{}': it leaves its folder", relative);
            return std::nullopt;
        }
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    const fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec || !IsWithin(base, full)) {
        Log::Warningf("Refused path '{}': it leads out of its folder", relative);
        return std::nullopt;
    }
    return full;
}

}  // namespace engine
