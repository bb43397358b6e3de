#pragma once
// Deployment secrets (backend keys, cipher passwords): read at start from a settings file in
// the persistent data folder, "credentials.json", one JSON object of text members, and from
// environment variables, which win: the secret "EncryptKey" is TAVIMOR_SECRET_ENCRYPTKEY
// (the name upper-cased, anything but letters and digits as '_'; an empty variable counts as
// unset). Values never reach the log.
//
// Set writes the file back readable and writable by the user only (mode 0600); it is not
// encrypted at rest.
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
    // Stores the secret and saves the file it came from (the default file unless Load chose
    // another), atomically and with mode 0600. False, with a warning, when it cannot be saved
    // (the value is kept for the session). An environment variable of that name still wins.
    static bool Set(std::string_view name, std::string_view value);
    // Forgets the loaded settings; the next Get reads the default file again.
    static void Reset();

    static std::filesystem::path DefaultFile();
    static std::string EnvironmentName(std::string_view name);
};

}  // namespace engine
