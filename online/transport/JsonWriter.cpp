#include "online/transport/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "online/transport/Utf8.h"

namespace Framework::Network {
namespace {

void AppendUnit(std::string& out, std::uint32_t unit) {
    out += fmt::format("\\u{:04X}", unit);
}

}  // namespace

std::string JsonWriter::Quote(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    out.push_back('"');
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = Utf8::Next(utf8, i);
        switch (cp) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\r':
                out += "\\r";
                continue;
            default:
                break;
        }
        if (cp >= 0x20 && cp <= 0x7E && cp != '<') {
            out.push_back(static_cast<char>(cp));
        } else if (cp > 0xFFFF) {
            const std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, static_cast<std::uint32_t>(cp));
        }
    }
    out.push_back('"');
    return out;
}

std::string JsonWriter::Number(double value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0";
    return fmt::format("{:.15g}", value);
}

std::string JsonWriter::Compact(const nlohmann::ordered_json& value) {
    std::string out;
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
            out += std::to_string(value.get<std::int64_t>());
            return;
        case Type::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return;
        case Type::number_float:
            out += Number(value.get<double>());
            return;
        case Type::string:
            out += Quote(value.get_ref<const std::string&>());
            return;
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
                out += Quote(key);
                out.push_back(':');
                Write(item, out);
            }
            out.push_back('}');
            return;
        }
    }
}

}  // namespace Framework::Network
