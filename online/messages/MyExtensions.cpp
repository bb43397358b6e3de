#include "online/messages/MyExtensions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/Text.h"
#include "online/transport/JsonDepth.h"
#include "online/transport/JsonWriter.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code of a backslash, "u" or "U", four hex digits at `at`, or -1.
int UnicodeEscapeAt(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || (text[at + 1] != 'u' && text[at + 1] != 'U'))
        return -1;
    int v = 0;
    for (std::size_t k = 2; k < 6; ++k) {
        const int d = HexDigit(text[at + k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// Replaces every backslash, "u" or "U", four hex digits with that character (a surrogate
// pair with the one character it stands for, a lone surrogate with U+FFFD, which UTF-8
// cannot hold). Any other escape, a backslash and the character after it, stays.
std::string DecodeUnicodeEscapes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        const int code = UnicodeEscapeAt(text, i);
        if (code < 0) {
            out.append(text.substr(i, 2));
            ++i;
            continue;
        }
        auto cp = static_cast<char32_t>(code);
        i += 5;
        if (cp >= 0xD800 && cp < 0xDC00) {
            const int low = UnicodeEscapeAt(text, i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                i += 6;
            } else {
                cp = 0xFFFD;
            }
        } else if (cp >= 0xDC00 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        engine::Text::AppendUtf8(out, cp);
    }
    return out;
}

// The text with each string value's escapes escaped once more, so that the parser's own
// unescaping gives back the value as written. Member names (a string followed by ":") and
// everything outside strings are copied as they are.
std::string KeepValueEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '"') {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        end = std::min(end + 1, text.size());  // past the closing quote
        const std::string_view token = text.substr(i, end - i);
        std::size_t next = end;
        while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next])))
            ++next;
        if (next < text.size() && text[next] == ':') {
            out.append(token);
        } else {
            // A backslash becomes an escaped one; a quote or backslash after it stays escaped.
            for (std::size_t k = 0; k < token.size(); ++k) {
                if (token[k] != '\\' || k + 1 >= token.size()) {
                    out.push_back(token[k]);
                    continue;
                }
                const char escaped = token[++k];
                out += "\\\\";
                if (escaped == '"' || escaped == '\\') out.push_back('\\');
                out.push_back(escaped);
            }
        }
        i = end;
    }
    return out;
}

bool ParseInt(std::string text, int& value) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    std::string_view s(text.data() + b, e - b);
    if (s.empty()) return false;
    const bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    long long v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

nlohmann::ordered_json MyExtensions::Parse(std::string_view text) {
    Framework::Network::JsonDepth::Check(text, "message");
    return nlohmann::ordered_json::parse(KeepValueEscapes(text));
}

bool MyExtensions::IsNullOrEmpty(Node node) {
    return !node || node->is_null() || (node->is_array() && node->empty());
}

int MyExtensions::GetInt(Node node, int defaultVal) {
    if (IsNullOrEmpty(node)) return defaultVal;
    int value = 0;
    return ParseInt(GetStr(node, ""), value) ? value : 0;
}

std::string MyExtensions::GetStr(Node node, const std::string& defaultVal) {
    if (IsNullOrEmpty(node) || node->is_array() || node->is_object()) return defaultVal;
    if (node->is_boolean()) return node->get<bool>() ? "True" : "False";
    if (node->is_number()) return Framework::Network::JsonWriter::Compact(*node);
    if (node->is_string()) return DecodeUnicodeEscapes(node->get_ref<const std::string&>());
    return defaultVal;
}

bool MyExtensions::GetBool(Node node, bool defaultVal) {
    if (IsNullOrEmpty(node)) return defaultVal;
    return node->is_boolean() && node->get<bool>();
}

std::vector<MyExtensions::Node> MyExtensions::GetList(Node node) {
    std::vector<Node> out;
    if (IsNullOrEmpty(node) || !node->is_structured()) return out;
    for (const auto& item : *node)
        out.push_back(&item);
    return out;
}
