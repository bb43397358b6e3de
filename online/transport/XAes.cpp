/*
 * Encrypts texts to Base64 and back with a key and IV that the constructor checks once and the
 * object then keeps. The static helpers convert between texts, bytes and hex and use no object
 * state.
 */
#include "online/transport/XAes.h"

#include <stdexcept>

#include "engine/crypto/Cipher.h"
#include "engine/crypto/Encoding.h"
#include "online/transport/Utf8.h"

namespace Framework::Network {
XAes::XAes(const std::string& key, const std::string& iv)
    // Through hex and back is the identity, so the key is simply the bytes of its text.
    : key_(str2bytes(key)), iv_(str2bytes(iv)) {
    if (!engine::Aes::IsValidKeySize(key_.size()))
        throw std::invalid_argument("message cipher key must be 16, 24 or 32 bytes");
    if (iv_.size() != engine::Aes::kBlockSize)
        throw std::invalid_argument("message cipher IV must be 16 bytes");
}

std::string XAes::Encrypt(const std::optional<std::string>& text) const {
    try {
        // A missing text is encrypted as an empty one, which padding fills to one 16-byte block,
        // or 24 Base64 characters.
        const std::string_view plain = text ? std::string_view(*text) : std::string_view();
        return engine::Base64::Encode(engine::Aes::CbcEncrypt(key_, iv_, engine::AsBytes(plain)));
    } catch (const std::exception&) {
        throw std::invalid_argument("text is not a valid string!(Encrypt)");
    }
}

std::string XAes::Decrypt(const std::optional<std::string>& text) const {
    // Encrypt gives at least one block even for "", so an empty input cannot be its output.
    if (!text || text->empty()) throw std::invalid_argument("text is not null.");
    std::string plain;
    // Bad Base64 and a failed decryption end in the same message.
    try {
        plain = engine::BytesToString(
            engine::Aes::CbcDecrypt(key_, iv_, engine::Base64::Decode(*text)));
    } catch (const std::exception&) {
        throw std::invalid_argument("text is not a valid string!(Decrypt)");
    }
    // Decryption can succeed and still leave bytes that are not UTF-8.
    if (!Utf8::IsValid(plain)) throw std::invalid_argument("text is not a valid string!(Decrypt)");
    return plain;
}

std::vector<unsigned char> XAes::str2bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string XAes::str2Hex(const std::string& text) {
    return engine::Hex::Encode(engine::AsBytes(text));
}

std::vector<unsigned char> XAes::hex2Byte(const std::string& hex) {
    try {
        // Integer division drops the odd digit: 7 digits give 7 / 2 * 2 = 6, so three bytes.
        return engine::Hex::Decode(std::string_view(hex).substr(0, hex.size() / 2 * 2));
    } catch (const engine::CryptoError&) {
        throw std::invalid_argument("hex is not a valid hex number!");
    }
}

std::string XAes::byte2Hex(const std::vector<unsigned char>* bytes) {
    if (!bytes) return "";
    return engine::Hex::Encode(*bytes, true);
}

}  // namespace Framework::Network
