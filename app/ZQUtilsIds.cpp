// ZQUtils: unique ids and the text digest.
#include <algorithm>

#include "app/ZQUtils.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/SecureRandom.h"

namespace {
// A version 4 (random) UUID's 16 bytes.
engine::Bytes NewUuidBytes() {
    engine::Bytes b = engine::SecureRandom::Generate(16);
    // The high half of byte 6 holds the version, so 0xAB becomes 0x4B.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    // The top two bits become 10, the variant.
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    return b;
}
}  // namespace

std::string ZQUtils::CreatLongUID() {
    const std::string hex = engine::Hex::Encode(NewUuidBytes());
    // Groups of 8, 4, 4, 4 and 12 digits, 36 characters with the dashes.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string ZQUtils::CreatShortUID() {
    std::string text = engine::Base64::Encode(NewUuidBytes());
    std::replace(text.begin(), text.end(), '/', '_');
    std::replace(text.begin(), text.end(), '+', '-');
    // Sixteen bytes encode to 24 characters, the last two being "=" padding, so the cut loses
    // nothing.
    return text.substr(0, 22);
}

std::string ZQUtils::MD5Sum(std::string_view text) {
    return engine::Hex::Encode(engine::Digest::Md5(text));
}
