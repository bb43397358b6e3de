/*
 * Looks up named credentials in the environment first, then in a JSON file whose texts are cached
 * in memory. The cache fills from the default file on the first lookup that needs it or the first
 * Set, or from a chosen file through Load; Reset drops it. Set changes the cache and rewrites the
 * whole file the values came from. One mutex guards the cache and its path.
 */
#include "engine/storage/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/CredentialsJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct CredentialState {
    std::mutex mutex;
    // Empty means not loaded yet; a file without entries gives an empty map, which is not read
    // again.
    std::optional<std::map<std::string, std::string, std::less<>>> values;
    std::filesystem::path file;  // where the values came from
};

CredentialState& CredentialData() {
    static CredentialState s;
    return s;
}

// Reads the file into `out`. Messages name the file and the member, never a value.
bool ReadFile(const std::filesystem::path& file,
              std::map<std::string, std::string, std::less<>>& out) {
    // A missing file is success with no values, the normal state before the first Set.
    if (!Files::Exists(file)) return true;
    const auto text = Files::ReadAllText(file);
    if (!text) return false;
    const CredentialsReading read = ReadCredentials(*text);
    switch (read.problem) {
        case CredentialsReading::Problem::NotJson:
            Log::Warningf("Credentials file {} is not valid JSON (at byte {}); ignored",
                          file.string(), read.byte);
            return false;
        case CredentialsReading::Problem::OutOfRange:
            Log::Warningf("Credentials file {} is not valid JSON (a value out of range); ignored",
                          file.string());
            return false;
        case CredentialsReading::Problem::NotObject:
            Log::Warningf("Credentials file {} is not a JSON object; ignored", file.string());
            return false;
        case CredentialsReading::Problem::None:
            break;
    }
    for (const auto& [name, value] : read.texts)
        out[name] = value;
    for (const std::string& name : read.notTexts)
        Log::Warningf("Credential \"{}\" in {} is not a text; ignored", name, file.string());
    return true;
}

// The caller must hold the mutex.
void EnsureLoaded(CredentialState& s) {
    if (s.values) return;
    s.file = CredentialStore::DefaultFile();
    // emplace fills the optional before the read, so after a failed read the map is empty and
    // later calls do not retry or warn again.
    ReadFile(s.file, s.values.emplace());
}

// Temporary file created with mode 0600 beside the target, flushed, then renamed over it.
bool WritePrivate(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // In the same folder because rename replaces a file atomically only within one file system.
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0;  // an older temporary may have other bits
    for (std::size_t done = 0; ok && done < text.size();) {
        // write may take only part of the text: if 600 of 1000 bytes go through, the next round
        // sends the other 400.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so the final name is not given to contents still waiting to be
    // written. The call stands before `&& ok` so that it runs after a failed write too.
    ok = ::fsync(fd) == 0 && ok;
    // Also runs whatever happened before, or the descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

}  // namespace

bool CredentialStore::Set(std::string_view name, std::string_view value) {
    CredentialState& s = CredentialData();
    std::lock_guard lock(s.mutex);
    // Existing entries must be in the map first, since the save below writes the map as the whole
    // file.
    EnsureLoaded(s);
    (*s.values)[std::string(name)] = std::string(value);
    // The cache already holds the new value, so after a failed save Get still finds it until Reset
    // or Load.
    if (WritePrivate(s.file, CredentialsText(*s.values))) return true;
    Log::Warningf("Credentials file {} could not be saved", s.file.string());
    return false;
}

std::filesystem::path CredentialStore::DefaultFile() {
    return Paths::PersistentDataPath() / "credentials.json";
}

std::string CredentialStore::EnvironmentName(std::string_view name) {
    std::string env = "TAVIMOR_SECRET_";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Letters go to upper case and anything but ASCII letters and digits becomes '_':
        // "db-key.2" ends as DB_KEY_2.
        env += std::isalnum(u) && u < 0x80 ? static_cast<char>(std::toupper(u)) : '_';
    }
    return env;
}

bool CredentialStore::Load(const std::filesystem::path& file) {
    std::map<std::string, std::string, std::less<>> values;
    // Read into a local map before locking, so other threads are not held up by the file.
    const bool ok = ReadFile(file, values);
    CredentialState& s = CredentialData();
    std::lock_guard lock(s.mutex);
    // Replaces the cache even when the read failed; values from an earlier file do not linger.
    s.values = std::move(values);
    // Later calls to Set save to this file.
    s.file = file;
    return ok;
}

void CredentialStore::Reset() {
    CredentialState& s = CredentialData();
    std::lock_guard lock(s.mutex);
    s.values.reset();
    s.file.clear();
}

std::optional<std::string> CredentialStore::Get(std::string_view name) {
    // A variable set to the empty text counts as unset, and the file is asked instead.
    if (const char* env = std::getenv(EnvironmentName(name).c_str()); env && *env)
        return std::string(env);
    CredentialState& s = CredentialData();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto it = s.values->find(name);
    if (it == s.values->end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
