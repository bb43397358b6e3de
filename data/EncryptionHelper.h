#pragma once
// Two-key Triple DES of a text under the deployment's password, with a fresh random IV per
// call. The password is the setting "EncryptionHelper.key" (16 ASCII characters); without it
// nothing is encrypted.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

class EncryptionHelper {
  public:
    EncryptionHelper() = delete;

    static constexpr const char* kKeySetting = "EncryptionHelper.key";

    struct EncryptOutput {
        std::string encrypted;  // Base64 of the cipher text
        std::string iv;         // Base64 of the IV
        EncryptOutput(std::string e, std::string iv_)
            : encrypted(std::move(e)), iv(std::move(iv_)) {}
    };

    // The key is MD5 of the password when useHashing, else the password's own 16 bytes.
    // Nothing, with an error line, when the setting is missing or unusable.
    static std::optional<EncryptOutput> Encrypt(std::string_view toEncrypt, bool useHashing);
    // The same under a given 8-byte IV (known-answer checks).
    static std::optional<EncryptOutput> Encrypt(std::string_view toEncrypt, bool useHashing,
                                                engine::ByteView iv);
};
