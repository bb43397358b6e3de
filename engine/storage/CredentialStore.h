#pragma once
// Deployment secrets (backend keys, cipher passwords): read at start from a settings file in
// the persistent data folder, "credentials.json", one JSON object of text members, and from
// environment variables, which win: the secret "EncryptKey" is TAVIMOR_SECRET_ENCRYPTKEY
// (the name upper-cased, anything but letters and digits as '_'; an empty variable counts as
// unset). Values never reach the log.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
  public:
    // The secret, or nothing when neither the environment nor the file has it. The default
    // file is read on first use.
    static std::optional<std::string> Get(std::string_view name);
    // Replaces the settings with those of `file`; a missing file gives none and is no error.
    // False, with a warning, when the file is unreadable or malformed.
    static bool Load(const std::filesystem::path& file);
    // Forgets the loaded settings; the next Get reads the default file again.
    static void Reset();

    static std::filesystem::path DefaultFile();
    static std::string EnvironmentName(std::string_view name);
};

}  // namespace engine
