#include "engine/storage/CredentialStore.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Paths.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct CredentialState {
    std::mutex mutex;
    std::optional<std::map<std::string, std::string, std::less<>>> values;
};

CredentialState& State() {
    static CredentialState s;
    return s;
}

// Reads the file into `out`. Messages name the file and the member, never a value: the
// parser's own message quotes the text it stopped at, so only its position is kept.
bool ReadFile(const std::filesystem::path& file,
              std::map<std::string, std::string, std::less<>>& out) {
    if (!Files::Exists(file)) return true;
    const auto text = Files::ReadAllText(file);
    if (!text) return false;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Warningf("Credentials file {} is not valid JSON (at byte {}); ignored", file.string(),
                      e.byte);
        return false;
    }
    if (!json.is_object()) {
        Log::Warningf("Credentials file {} is not a JSON object; ignored", file.string());
        return false;
    }
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) {
            out[name] = value.get<std::string>();
        } else {
            Log::Warningf("Credential \"{}\" in {} is not a text; ignored", name, file.string());
        }
    }
    return true;
}

}  // namespace

std::filesystem::path CredentialStore::DefaultFile() {
    return Paths::PersistentDataPath() / "credentials.json";
}

std::string CredentialStore::EnvironmentName(std::string_view name) {
    std::string env = "TAVIMOR_SECRET_";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        env += std::isalnum(u) && u < 0x80 ? static_cast<char>(std::toupper(u)) : '_';
    }
    return env;
}

bool CredentialStore::Load(const std::filesystem::path& file) {
    std::map<std::string, std::string, std::less<>> values;
    const bool ok = ReadFile(file, values);
    CredentialState& s = State();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
    return ok;
}

void CredentialStore::Reset() {
    CredentialState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.reset();
}

std::optional<std::string> CredentialStore::Get(std::string_view name) {
    if (const char* env = std::getenv(EnvironmentName(name).c_str()); env && *env)
        return std::string(env);
    CredentialState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.values) ReadFile(DefaultFile(), s.values.emplace());
    const auto it = s.values->find(name);
    if (it == s.values->end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
