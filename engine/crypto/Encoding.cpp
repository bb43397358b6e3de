/*
 * Converts bytes to Base64 or hexadecimal text and back. Base64 leaves the conversion to OpenSSL's
 * block functions and does its own sizing and strict checking around them, while hex is done by
 * hand through HexValue. Malformed text throws CryptoError, and empty input gives empty output
 * both ways.
 */
#include "engine/crypto/Encoding.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    // Each started group of three bytes takes four characters, so 5 bytes need 8. The extra one
    // holds the terminating NUL that OpenSSL writes, and the resize below drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
    std::size_t fill = 0;
    while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=')
        ++fill;
    // OpenSSL's decoder skips white space at the ends, so it is refused here first. An "=" before
    // the counted fill fails too, as in "====", where only two are counted.
    for (std::size_t i = 0; i + fill < text.size(); ++i)
        if (!IsBase64Char(text[i])) throw CryptoError("invalid Base64 character");
    Bytes out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) throw CryptoError("invalid Base64 text");
    // The decoder returns three bytes for every group, counting fill as zero bits: "QQ==" gives 3,
    // less 2 for the fill, leaving 1.
    out.resize(static_cast<std::size_t>(n) - fill);
    return out;
}

std::string Hex::Encode(ByteView bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

Bytes Hex::Decode(std::string_view hex) {
    if (hex.size() % 2 != 0) throw CryptoError("hex text has an odd number of digits");
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) throw CryptoError("invalid hex digit");
        // For "3f", hi is 3 and lo is 15, giving 3 * 16 + 15 = 63.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace engine
