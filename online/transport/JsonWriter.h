#pragma once
// The compact JSON text of backend records: no spaces, members in their order, and strings
// kept pure ASCII (the double quote, the backslash, "<" and everything outside 0x20..0x7E
// are escaped, "\u" escapes with upper-case digits), so every message body is ASCII.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Framework::Network {

class JsonWriter {
  public:
    static std::string Compact(const nlohmann::ordered_json& value);
    // A UTF-8 text as a quoted JSON string; malformed UTF-8 becomes U+FFFD.
    static std::string Quote(std::string_view utf8);
    // Up to 15 significant digits in general form; integral values as plain digits.
    static std::string Number(double value);

  private:
    static void AppendQuoted(std::string_view utf8, std::string& out);
    static void Write(const nlohmann::ordered_json& value, std::string& out);
};

}  // namespace Framework::Network
