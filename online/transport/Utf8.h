#pragma once
// UTF-8 decoding for the message layer's text checks and escapes.
#include <string_view>

namespace Framework::Network {

class Utf8 {
  public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // Decodes the sequence at text[i] and moves i past it; a malformed sequence (overlong,
    // surrogate, cut short) gives kReplacement and moves i by one byte.
    static char32_t Next(std::string_view text, std::size_t& i, bool* valid = nullptr);
    static bool IsValid(std::string_view text);
};

}  // namespace Framework::Network
