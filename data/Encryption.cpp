/*
 * Turns texts into Base64 cipher text and back, with an optional checksum inside the encrypted
 * part. The text forms derive key and IV from the key text and hand over to the byte forms. The
 * checksum pair builds on the text forms, so both directions must agree on key derivation and
 * envelope layout.
 */
#include "data/Encryption.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"

Encryption::RijndaelManaged Encryption::GetRijndaelManaged(std::string_view secretKey) {
    // "abc" becomes its three bytes and 13 zeros. Bytes past the sixteenth are ignored, so key
    // texts that differ only there are interchangeable.
    engine::Bytes block(engine::Aes::kBlockSize, 0);
    const auto bytes = engine::AsBytes(secretKey);
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    return {block, block};
}

engine::Bytes Encryption::Encrypt(engine::ByteView plainBytes, const RijndaelManaged& cipher) {
    return engine::Aes::CbcEncrypt(cipher.key, cipher.iv, plainBytes);
}

engine::Bytes Encryption::Decrypt(engine::ByteView encryptedData, const RijndaelManaged& cipher) {
    return engine::Aes::CbcDecrypt(cipher.key, cipher.iv, encryptedData);
}

std::string Encryption::Encrypt(std::string_view plainText, std::string_view key) {
    return engine::Base64::Encode(Encrypt(engine::AsBytes(plainText), GetRijndaelManaged(key)));
}

std::optional<std::string> Encryption::Decrypt(std::string_view encryptedText,
                                               std::string_view key) {
    // Only CryptoError becomes an empty result; other exceptions reach the caller.
    try {
        const engine::Bytes data = engine::Base64::Decode(encryptedText);
        return engine::BytesToString(Decrypt(data, GetRijndaelManaged(key)));
    } catch (const engine::CryptoError& e) {
        engine::Log::Info(e.what());
        return std::nullopt;
    }
}

std::string Encryption::GetMD5Hash(std::string_view plainText) {
    return GetMD5Hash(engine::AsBytes(plainText));
}

std::string Encryption::GetMD5Hash(engine::ByteView plainBytes) {
    // DecryptWithChecksum compares digests as exact text, so a change of letter case would reject
    // envelopes already written.
    return engine::Hex::Encode(engine::Digest::Md5(plainBytes), true);
}

std::string Encryption::EncryptWithChecksum(std::string_view plainText, std::string_view key) {
    std::string envelope = GetMD5Hash(plainText);
    envelope += ',';
    envelope += plainText;
    return Encrypt(envelope, key);
}

bool Encryption::DecryptWithChecksum(std::string_view encryptedText, std::string_view key,
                                     std::optional<std::string>& result) {
    result.reset();
    const auto plain = Decrypt(encryptedText, key);
    if (!plain) return false;
    // A digest holds no comma, so the first one ends it and the value may hold more. For "a,b" the
    // comma is at 32 and the value starts at 33.
    const auto comma = plain->find(',');
    if (comma == std::string::npos || comma == 0) return false;
    std::string value = plain->substr(comma + 1);
    if (std::string_view(*plain).substr(0, comma) != GetMD5Hash(value)) return false;
    result = std::move(value);
    return true;
}
