#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GFramework {

// Text and UTF-8 bytes. Texts are UTF-8 already, so encoding copies; decoding mends invalid
// sequences with the replacement character, one per broken sequence.
class StringHelper {
  public:
    StringHelper() = delete;
    static std::string Utf8ByteArrayToString(const std::vector<std::uint8_t>& bytes);
    // Without a byte-order mark.
    static std::vector<std::uint8_t> StringToUtf8ByteArray(std::string_view text);
};

}  // namespace GFramework
