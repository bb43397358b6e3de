/*
 * Converts a loosely typed value to the type a caller asks for. Each conversion tests the held
 * alternative, returns it directly when it already fits, and otherwise converts or throws.
 * AsString has a result for every alternative, including null and lists.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace engine {

bool Value::AsBool() const {
    if (IsBool()) return std::get<bool>(v);
    if (IsInt()) return std::get<std::int64_t>(v) != 0;
    if (IsString()) {
        const auto& s = std::get<std::string>(v);
        // Only these spellings count, so "1" or "yes" throws. AsString writes "True" and "False",
        // which convert back here.
        if (s == "true" || s == "True" || s == "TRUE") return true;
        if (s == "false" || s == "False" || s == "FALSE") return false;
    }
    throw std::invalid_argument("value is not a bool");
}

std::int64_t Value::AsInt() const {
    if (IsInt()) return std::get<std::int64_t>(v);
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (IsDouble()) return static_cast<std::int64_t>(std::get<double>(v));
    if (IsBool()) return std::get<bool>(v) ? 1 : 0;
    if (IsString()) {
        const auto& s = std::get<std::string>(v);
        if (const auto r = Text::TryParseInt64(s)) return *r;
        throw std::invalid_argument("value is not an integer: " + s);
    }
    throw std::invalid_argument("value is not an integer");
}

double Value::AsDouble() const {
    if (IsDouble()) return std::get<double>(v);
    if (IsInt()) return static_cast<double>(std::get<std::int64_t>(v));
    if (IsString()) {
        const auto& s = std::get<std::string>(v);
        std::size_t used = 0;
        const double r = std::stod(s, &used);
        // std::stod stops at the first character it cannot use: "12abc" yields 12 with used at 2
        // of 5, and is rejected here.
        if (used != s.size()) throw std::invalid_argument("value is not a number: " + s);
        return r;
    }
    throw std::invalid_argument("value is not a number");
}

std::string Value::AsString() const {
    if (IsString()) return std::get<std::string>(v);
    if (IsBool()) return std::get<bool>(v) ? "True" : "False";
    if (IsInt()) return std::to_string(std::get<std::int64_t>(v));
    if (IsDouble()) return fmt::format("{}", std::get<double>(v));
    if (IsNull()) return "";
    std::string out;
    // Nested lists flatten through the recursion: {1, {2, 3}} becomes "1, 2, 3".
    for (const auto& item : std::get<ValueList>(v)) {
        if (!out.empty()) out += ", ";
        out += item.AsString();
    }
    return out;
}

const ValueList& Value::AsList() const {
    if (IsList()) return std::get<ValueList>(v);
    throw std::invalid_argument("value is not a list");
}

}  // namespace engine
