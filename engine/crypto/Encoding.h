#pragma once
// Text forms of bytes: Base64 (standard alphabet, "=" fill, no line breaks) and hexadecimal.
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Base64 {
  public:
    static std::string Encode(ByteView bytes);
    static std::string Encode(std::string_view bytes) { return Encode(AsBytes(bytes)); }
    // Strict: whole groups of four, standard alphabet, fill only at the end, no white space.
    static Bytes Decode(std::string_view text);
};

class Hex {
  public:
    static std::string Encode(ByteView bytes, bool upperCase = false);
    // Consecutive pairs of digits (either case); an odd last digit is an error.
    static Bytes Decode(std::string_view hex);
};

}  // namespace engine
