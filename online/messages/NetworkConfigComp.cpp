/*
 * Turns the chosen environment into a base URL and gathers the cipher settings when the component
 * awakes. Awake reads the address with AddressSetting, builds the URL with BaseUrl and then loads
 * the keys. Problems found on the way are logged and do not stop the start; an unusable address
 * leaves serverUrl empty.
 */
#include "online/messages/NetworkConfigComp.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Cipher.h"
#include "engine/storage/CredentialStore.h"
#include "online/messages/MessageManager.h"

namespace {

// Deployment settings: the credentials file in the data folder or the environment.
std::string Setting(std::string_view name) {
    // A missing setting and an empty one both come back as "", so callers test only for empty.
    return engine::CredentialStore::Get(name).value_or("");
}

// An enum class can hold a number outside its named values through a cast, so the range is
// checked. The bounds must follow the enum when a value is added.
bool IsKnown(NetworkConfigComp::EnvironmentType e) {
    const int v = static_cast<int>(e);
    return v >= 0 && v <= 4;
}

std::string_view PathFor(NetworkConfigComp::EnvironmentType e) {
    // Tested before IsKnown, which is also true for TEST and would give it the common path.
    if (e == NetworkConfigComp::EnvironmentType::TEST) return "/tavimor/server/TavimorGame/";
    if (IsKnown(e)) return "/tavimor/TavimorGame/";
    return "/TavimorGame/";
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string NetworkConfigComp::AddressSetting(EnvironmentType environment) {
    switch (environment) {
        case EnvironmentType::LOCAL: {
            const std::string local = Setting("Backend.Server.LOCAL");
            // Only LOCAL has a built-in address, so it never counts as having no server.
            return local.empty() ? "127.0.0.1" : local;
        }
        case EnvironmentType::DEV:
            return Setting("Backend.Server.DEV");
        case EnvironmentType::TEST:
            return Setting("Backend.Server.TEST");
        case EnvironmentType::REAL:
            return Setting("Backend.Server.REAL");
        case EnvironmentType::KORVAN:
            return Setting("Backend.Server.KORVAN");
    }
    // Reached only by a value outside the enum; a named environment with an empty setting does not
    // fall back to this one.
    return Setting("Backend.Server.Fallback");
}

std::string NetworkConfigComp::BaseUrl(EnvironmentType environment, std::string_view address) {
    std::string_view scheme = "http://";
    for (std::string_view s : {"http://", "https://"}) {
        if (StartsWith(address, s)) {
            scheme = s;
            address.remove_prefix(s.size());
        }
    }
    const bool malformed = std::any_of(address.begin(), address.end(), [](char c) {
        return c == '/' || c == '?' || c == '#' || c == '@' ||
               std::isspace(static_cast<unsigned char>(c));
    });
    if (address.empty() || malformed) return "";
    return std::string(scheme) + std::string(address) + std::string(PathFor(environment));
}

void NetworkConfigComp::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    MessageManager::networkConfig = this;
    const std::string address = AddressSetting(Environment);
    serverUrl = BaseUrl(Environment, address);
    // No address at all is the normal offline game; an address that does not read is a
    // deployment mistake.
    if (address.empty())
        engine::Log::Infof("Backend: no server address set for environment {}",
                           static_cast<int>(Environment));
    else if (serverUrl.empty())
        engine::Log::Warningf("Backend server address for environment {} is not set or not valid",
                              static_cast<int>(Environment));
    // Passes whether an address was set, not whether it was valid, so a malformed address still
    // gets its key and IV checked.
    LoadCipherSettings(!address.empty());
}

// Fills only the fields left empty on the component. The length check just logs: the key needs a
// valid AES size and the IV 16 bytes, one AES block. HashKey is loaded but not checked.
void NetworkConfigComp::LoadCipherSettings(bool backendConfigured) {
    if (EncryptKey.empty()) EncryptKey = Setting("Backend.EncryptKey");
    if (EncryptIV.empty()) EncryptIV = Setting("Backend.EncryptIV");
    if (HashKey.empty()) HashKey = Setting("Backend.HashKey");
    // Offline nothing is ever encrypted; sending still refuses a bad key.
    if (backendConfigured && UseEncryptMessage &&
        (!engine::Aes::IsValidKeySize(EncryptKey.size()) || EncryptIV.size() != 16))
        engine::Log::Error("Backend message key or IV is missing or has the wrong length");
}
