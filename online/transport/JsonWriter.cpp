/*
 * Serialises a JSON value to compact ASCII text by appending to a single output string. Compact
 * starts the walk, Write recurses through arrays and objects, and keys and string values both go
 * through AppendQuoted. Write uses one stack frame per nesting level, so the depth of the value
 * has to be bounded beforehand.
 */
#include "online/transport/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

#include "online/transport/Utf8.h"

namespace Framework::Network {
namespace {

template <typename T>
void AppendInteger(T value, std::string& out) {
    // The longest 64-bit values take 20 characters, sign included. to_chars adds no terminator, so
    // the end pointer sets the length.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

// Bytes of multi-byte UTF-8 sequences fail this test whether char is signed or not: they are
// either negative or above 0x7E.
bool IsPlain(char c) {
    return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\' && c != '<';
}

void AppendUnit(std::string& out, std::uint32_t unit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char escape[6] = {'\\',
                            'u',
                            kDigits[(unit >> 12) & 0xF],
                            kDigits[(unit >> 8) & 0xF],
                            kDigits[(unit >> 4) & 0xF],
                            kDigits[unit & 0xF]};
    out.append(escape, sizeof escape);
}

}  // namespace

std::string JsonWriter::Quote(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    AppendQuoted(utf8, out);
    return out;
}

// Alternates between copying a plain run and escaping the one character that ended it. Each
// `continue` below belongs to the outer loop and starts the next run.
void JsonWriter::AppendQuoted(std::string_view utf8, std::string& out) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Runs of printable ASCII go out as they are.
        std::size_t run = i;
        while (run < utf8.size() && IsPlain(utf8[run]))
            ++run;
        out.append(utf8.data() + i, run - i);
        i = run;
        if (i == utf8.size()) break;
        const char c = utf8[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        // Reached by "<", the remaining control characters and non-ASCII text. Next must move i
        // past what it decodes, since nothing else advances it on this path.
        const char32_t cp = Utf8::Next(utf8, i);
        if (cp > 0xFFFF) {
            // Code points above 0xFFFF need a surrogate pair. For U+1F600, v is 0xF600; its upper
            // bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
            const std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, static_cast<std::uint32_t>(cp));
        }
    }
    out.push_back('"');
}

std::string JsonWriter::Number(double value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0) return "0";
    // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3. Whole values print as plain
    // digits below 1e15; from there on the exponent form appears, as in "1e+15".
    return fmt::format("{:.15g}", value);
}

std::string JsonWriter::Compact(const nlohmann::ordered_json& value) {
    std::string out;
    out.reserve(256);
    Write(value, out);
    return out;
}

void JsonWriter::Write(const nlohmann::ordered_json& value, std::string& out) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::null:
        case Type::discarded:
            out += "null";
            return;
        case Type::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            AppendInteger(value.get<std::int64_t>(), out);
            return;
        case Type::number_unsigned:
            // Kept apart from the signed case so that values above the int64 maximum keep their
            // magnitude.
            AppendInteger(value.get<std::uint64_t>(), out);
            return;
        case Type::number_float:
            out += Number(value.get<double>());
            return;
        case Type::string:
            AppendQuoted(value.get_ref<const std::string&>(), out);
            return;
        // Binary data has no JSON notation, so it is written as null.
        case Type::binary:
            out += "null";
            return;
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& item : value) {
                if (!first) out.push_back(',');
                first = false;
                Write(item, out);
            }
            out.push_back(']');
            return;
        }
        case Type::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                AppendQuoted(key, out);
                out.push_back(':');
                Write(item, out);
            }
            out.push_back('}');
            return;
        }
    }
}

}  // namespace Framework::Network
