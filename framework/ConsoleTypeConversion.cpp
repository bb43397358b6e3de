/*
 * Converts command-line items into the values of typed parameters. Three tables keyed by type
 * drive it: scalars with their parser and display name, arrays with their element type, and
 * routines for the remaining types. ConvertToType chooses by the kind of item: text goes to the
 * enum names or the scalar table, while a list becomes an array element by element or goes to a
 * routine. A failed conversion returns false and leaves the index where it was, so callers can try
 * another overload.
 */
#include "framework/ConsoleTypeConversion.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace GFramework {
namespace {

using engine::Value;
using Parser = std::function<std::optional<Value>(std::string_view)>;

// std::from_chars takes no leading plus sign, hence the strip. The whole text must be used and the
// value must fit: "12px" fails, and so does "300" for an 8-bit unsigned type. Results are stored
// as double or 64-bit integer, whatever the parameter's own width.
template <typename T>
std::optional<Value> ParseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        return Value(static_cast<double>(v));
    else
        return Value(static_cast<std::int64_t>(v));
}

std::optional<Value> ParseBool(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (engine::EnumNameEquals(text, "true", true)) return Value(true);
    if (engine::EnumNameEquals(text, "false", true)) return Value(false);
    return std::nullopt;
}

// Cannot refuse, so a text or untyped parameter accepts any text item; "5" stays text there.
std::optional<Value> AsText(std::string_view text) {
    return Value(std::string(text));
}

struct Scalar {
    std::string name;
    Parser parse;
};

// long and long long are separate types even where their widths agree, so each needs its own entry
// to be found by its type index.
const std::map<std::type_index, Scalar>& Scalars() {
    static const std::map<std::type_index, Scalar> table = {
        {typeid(bool), {"bool", ParseBool}},
        {typeid(std::int8_t), {"sbyte", ParseNumber<std::int8_t>}},
        {typeid(std::uint8_t), {"byte", ParseNumber<std::uint8_t>}},
        {typeid(std::int16_t), {"short", ParseNumber<std::int16_t>}},
        {typeid(std::uint16_t), {"ushort", ParseNumber<std::uint16_t>}},
        {typeid(std::int32_t), {"int", ParseNumber<std::int32_t>}},
        {typeid(std::uint32_t), {"uint", ParseNumber<std::uint32_t>}},
        {typeid(long), {"long", ParseNumber<long>}},
        {typeid(long long), {"long", ParseNumber<long long>}},
        {typeid(unsigned long), {"ulong", ParseNumber<unsigned long>}},
        {typeid(unsigned long long), {"ulong", ParseNumber<unsigned long long>}},
        {typeid(float), {"float", ParseNumber<float>}},
        {typeid(double), {"double", ParseNumber<double>}},
        {typeid(std::string), {"string", AsText}},
        {typeid(Value), {"object", AsText}},
    };
    return table;
}

// Array parameters and their element types. Only arrays of text or of untyped values can be
// built from a list; arrays of numbers or truth values never match.
struct Array {
    std::type_index element;
    bool buildable;
};

// Entries that are not buildable still serve TypeName, which prints "int[]" for a vector of int,
// and CanConvertTo, which looks at the element type.
const std::map<std::type_index, Array>& Arrays() {
    static const std::map<std::type_index, Array> table = {
        {typeid(std::vector<std::string>), {typeid(std::string), true}},
        {typeid(engine::ValueList), {typeid(Value), true}},
        {typeid(std::vector<bool>), {typeid(bool), false}},
        {typeid(std::vector<int>), {typeid(int), false}},
        {typeid(std::vector<long long>), {typeid(long long), false}},
        {typeid(std::vector<long>), {typeid(long), false}},
        {typeid(std::vector<float>), {typeid(float), false}},
        {typeid(std::vector<double>), {typeid(double), false}},
    };
    return table;
}

// Names must match exactly. Otherwise a number is taken as it is, without a check that some member
// has that value.
std::optional<Value> ParseEnum(std::string_view text, const std::vector<engine::EnumEntry>& names) {
    for (const auto& e : names)
        if (e.name == text) return Value(static_cast<std::int64_t>(e.value));
    return ParseNumber<long long>(text);
}

}  // namespace

// A type added here is accepted by CanConvertTo and looked up by ConvertToType alike, but its
// routine sees only items that are not text.
const std::map<std::type_index, ConsoleTypeConversion::Routine>& ConsoleTypeConversion::methods() {
    static const std::map<std::type_index, Routine> table = {
        {typeid(engine::Vector2), ConvertVector2},
    };
    return table;
}

bool ConsoleTypeConversion::CanConvertTo(std::type_index type, EnumNames enumNames) {
    if (enumNames) return true;
    if (const auto it = Arrays().find(type); it != Arrays().end()) type = it->second.element;
    return Scalars().count(type) > 0 || methods().count(type) > 0;
}

bool ConsoleTypeConversion::ConvertText(const std::string& text, std::type_index toType,
                                        EnumNames enumNames, Value& out) {
    std::optional<Value> v;
    // A name table decides before the type does, so enums need no entry in the scalar table.
    if (enumNames) {
        v = ParseEnum(text, *enumNames);
    } else if (const auto it = Scalars().find(toType); it != Scalars().end()) {
        v = it->second.parse(text);
    }
    if (!v) return false;
    out = std::move(*v);
    return true;
}

bool ConsoleTypeConversion::ConvertToType(const ConsoleItems& Params, int& ParamIndex,
                                          std::type_index toType, Value& ConvertedParam,
                                          EnumNames enumNames) {
    ConvertedParam = Value();
    if (ParamIndex < 0 || ParamIndex >= static_cast<int>(Params.size())) return false;
    const ConsoleItem& item = Params[static_cast<std::size_t>(ParamIndex)];
    try {
        if (item.IsText()) {
            // Text is settled here: it reaches neither arrays nor routines, so a lone word does
            // not become a one-element array.
            if (!ConvertText(item.Text(), toType, enumNames, ConvertedParam)) return false;
            ++ParamIndex;
            return true;
        }
        const auto array = Arrays().find(toType);
        if (array != Arrays().end() && item.IsList() && array->second.buildable) {
            engine::ValueList elements;
            bool all = true;
            for (const ConsoleItem& element : item.List()) {
                Value converted;
                int index = 0;
                // Each element is converted as a one-item list of its own through this same
                // function. One failure discards the whole array; "()" gives an empty one.
                ConsoleItems one{element};
                if (!ConvertToType(one, index, array->second.element, converted)) {
                    all = false;
                    break;
                }
                elements.push_back(std::move(converted));
            }
            if (all) {
                ConvertedParam = Value(std::move(elements));
                ++ParamIndex;
                return true;
            }
        }
        const auto routine = methods().find(toType);
        return routine != methods().end() && routine->second(Params, ParamIndex, ConvertedParam);
    } catch (const std::exception&) {
        return false;
    }
}

// Relies on ConvertToType having checked the index. "(1.5 -2)" gives a list of 1.5 and -2 and
// advances the index by one, since the pair is a single item.
bool ConsoleTypeConversion::ConvertVector2(const ConsoleItems& Params, int& ParamIndex,
                                           Value& ConvertedParam) {
    ConvertedParam = Value(engine::ValueList{0.0, 0.0});
    const ConsoleItem& item = Params[static_cast<std::size_t>(ParamIndex)];
    if (!item.IsList() || item.List().size() != 2) return false;
    const ConsoleItem& x = item.List()[0];
    const ConsoleItem& y = item.List()[1];
    if (!x.IsText() || !y.IsText()) return false;
    const auto vx = ParseNumber<float>(x.Text());
    const auto vy = ParseNumber<float>(y.Text());
    if (!vx || !vy) return false;
    ConvertedParam = Value(engine::ValueList{*vx, *vy});
    ++ParamIndex;
    return true;
}

// Arrays recurse on their element, so a text array reads "string[]". A type in neither table is
// named by the reflection registry, and failing that by a shortened form of its runtime type name.
std::string ConsoleTypeConversion::TypeName(std::type_index type) {
    if (const auto it = Arrays().find(type); it != Arrays().end())
        return TypeName(it->second.element) + "[]";
    if (const auto it = Scalars().find(type); it != Scalars().end()) return it->second.name;
    if (const engine::TypeInfo* info = engine::Reflection::Find(type)) return info->name;
    return engine::ShortTypeName(type.name());
}

}  // namespace GFramework
