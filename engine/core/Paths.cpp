#include "engine/core/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// True when `folder` is a real folder of this user, made 0700 when missing. A folder (or a
// link) someone else made first is refused: they could read the data or plant files in it.
bool MakePrivateFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Log::Errorf("Cannot make the data folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Log::Errorf("Data folder {} refused: it is not a plain folder", folder.string());
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        Log::Errorf("Data folder {} refused: it belongs to another user", folder.string());
        return false;
    }
    if ((st.st_mode & 077) != 0) ::chmod(folder.c_str(), 0700);
    return true;
}

// The temporary folder: TMPDIR when it names a folder, else /tmp. A TMPDIR that names a
// file or a missing folder must not stop the game: it is named in a warning and passed over.
fs::path TempFolder() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (!ec) return tmp;
    const char* env = std::getenv("TMPDIR");
    Log::Warningf("The temporary folder TMPDIR={} cannot be used ({}); /tmp is used instead",
                  env ? env : "", ec.message());
    return "/tmp";
}

// With neither HOME nor XDG_DATA_HOME: a folder of this user's own in the temporary folder,
// or, when that one is refused, a fresh private one for this run only.
fs::path PrivateTempDataPath() {
    const fs::path tmp = TempFolder();
    const std::string name = "tavimor-" + std::to_string(::geteuid());
    const fs::path folder = tmp / name;
    if (MakePrivateFolder(folder)) return folder;
    std::string unique = (tmp / (name + "-XXXXXX")).string();
    if (::mkdtemp(unique.data())) {
        Log::Errorf("Using {} for this run only: nothing will be kept after it", unique);
        return unique;
    }
    Log::Errorf("No private data folder could be made in {}", tmp.string());
    return folder;
}

fs::path DefaultDataPath() {
    if (const char* env = std::getenv("TAVIMOR_DATA"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "tavimor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tavimor";
    return PrivateTempDataPath();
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
