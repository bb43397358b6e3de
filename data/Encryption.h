#pragma once
// AES-128 text cipher under a key text, MD5 digests as text, and a checksum envelope that
// tells a wrong key or damaged data from a good value.
//
// The key and the IV are both the key text's first 16 UTF-8 bytes (zero-filled), so equal
// texts encrypt alike and the MD5 inside is no MAC: this keeps casual edits out, nothing more.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

class Encryption {
  public:
    Encryption() = delete;

    struct RijndaelManaged {
        engine::Bytes key;  // 16 bytes
        engine::Bytes iv;   // the same 16 bytes
    };

    static RijndaelManaged GetRijndaelManaged(std::string_view secretKey);
    // Byte forms: CBC with PKCS#7. Decrypt throws engine::CryptoError for data that is not
    // whole blocks or whose padding does not check.
    static engine::Bytes Encrypt(engine::ByteView plainBytes, const RijndaelManaged& cipher);
    static engine::Bytes Decrypt(engine::ByteView encryptedData, const RijndaelManaged& cipher);

    // Base64 of the cipher text of the UTF-8 text.
    static std::string Encrypt(std::string_view plainText, std::string_view key);
    // The text back; nothing when the Base64 or the cipher text is damaged or was made under
    // another key (the library's reason goes to the info log).
    static std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view key);

    // 32 upper-case hexadecimal digits.
    static std::string GetMD5Hash(std::string_view plainText);
    static std::string GetMD5Hash(engine::ByteView plainBytes);

    // Encrypts MD5(value) + "," + value.
    static std::string EncryptWithChecksum(std::string_view plainText, std::string_view key);
    // True, with the value in `result`, when the text decrypts under the key and its checksum
    // matches exactly; otherwise false and `result` empty.
    static bool DecryptWithChecksum(std::string_view encryptedText, std::string_view key,
                                    std::optional<std::string>& result);
};
