#pragma once
// Plain (".txt") and encrypted (".data") text files in the persistent data folder, and the
// download of a text by URL.
//
// The file cipher is AES-256-CBC with zero padding under a PBKDF2-HMAC-SHA1 key (1000
// rounds); password, salt and IV are the deployment settings "TextFileUtils.PasswordHash",
// "TextFileUtils.SaltKey" and "TextFileUtils.VIKey" (16 ASCII characters). Without them the
// encrypted operations log and do nothing. Zero padding cannot keep trailing NUL characters:
// they are lost on the way back.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Routine.h"

class TextFileUtils {
  public:
    TextFileUtils() = delete;

    static constexpr const char* kPasswordHashSetting = "TextFileUtils.PasswordHash";
    static constexpr const char* kSaltKeySetting = "TextFileUtils.SaltKey";
    static constexpr const char* kVIKeySetting = "TextFileUtils.VIKey";
    static constexpr int kIterations = 1000;

    // Base64 of the cipher text; nothing when the settings are missing or unusable.
    static std::optional<std::string> Encrypt(std::string_view plainText);
    // The text back, trailing NULs stripped; nothing when the settings are missing or the
    // text is not Base64 of whole cipher blocks.
    static std::optional<std::string> Decrypt(std::string_view encryptedText);

    // `file` is a bare name; names that would leave the data folder are refused.
    // <data folder>/<file>.txt, UTF-8 without a byte-order mark, replacing any earlier file.
    static bool WriteTextFile(std::string_view file, std::string_view text);
    // Its whole text, or nothing when there is no such file.
    static std::optional<std::string> ReadTextFile(std::string_view file);
    // <data folder>/<file>.data: one length-prefixed string holding Encrypt(text), written
    // over the start of the file without cutting it short (the reader takes the first string).
    static bool WriteBinary(std::string_view file, std::string_view text);
    static std::optional<std::string> ReadBinary(std::string_view file);

    // (error, body): an error text and no body, or no error and the body.
    using UrlCallback = std::function<void(const std::optional<std::string>& error,
                                           const std::optional<std::string>& body)>;
    // A routine: GETs the URL through the world's HTTP client and calls back on the main
    // thread. The client's time-outs bound the wait; a status of 400 or above is an error.
    static engine::Routine ReadFileFromUrl(std::string url, UrlCallback callback);
};
