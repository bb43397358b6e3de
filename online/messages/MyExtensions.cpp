#include "online/messages/MyExtensions.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>

#include "online/transport/JsonWriter.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Replaces every backslash, "u" or "U", four hex digits with that character.
std::string DecodeUnicodeEscapes(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 5 < text.size() && (text[i + 1] == 'u' || text[i + 1] == 'U')) {
            int v = 0;
            bool hex = true;
            for (std::size_t k = 2; hex && k < 6; ++k) {
                const int d = HexDigit(text[i + k]);
                hex = d >= 0;
                v = v * 16 + d;
            }
            if (hex) {
                AppendUtf8(out, static_cast<std::uint32_t>(v));
                i += 5;
                continue;
            }
        }
        out.push_back(text[i]);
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
