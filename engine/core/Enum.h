#pragma once
// Enum name tables made from one list, used in both directions:
//
//   ENGINE_ENUM(SoundName, int, None = 0, Click, Crash)
//
// declares `enum class SoundName : int` and the table behind EnumName / EnumTryParse.
// Values may be numbers or earlier members' names.
#include <optional>
#include <string>
#include <string_view>
#include <concepts>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumEntry {
    long long value;
    std::string name;
};

// Parses "A = 3, B, C" (the enumerator list as written) into names and values.
std::vector<EnumEntry> ParseEnumList(std::string_view list);

// Found by argument-dependent lookup; ENGINE_ENUM defines it beside the enum.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) {
    { EngineEnumEntries(p) } -> std::same_as<const std::vector<EnumEntry>&>;
};

template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
    return EngineEnumEntries(static_cast<E*>(nullptr));
}

// The member's name, or its number as text when the value has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto v = static_cast<long long>(value);
    for (const auto& e : EnumEntries<E>())
        if (e.value == v) return e.name;
    return std::to_string(v);
}

bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase);

// Accepts a member name or a number, as the platform's enum parse does.
template <NamedEnum E>
std::optional<E> EnumTryParse(std::string_view text, bool ignoreCase = false) {
    for (const auto& e : EnumEntries<E>())
        if (EnumNameEquals(e.name, text, ignoreCase)) return static_cast<E>(e.value);
    if (!text.empty()) {
        try {
            std::size_t used = 0;
            const long long v = std::stoll(std::string(text), &used);
            if (used == text.size()) return static_cast<E>(v);
        } catch (...) {
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
    const auto v = static_cast<long long>(value);
    for (const auto& e : EnumEntries<E>())
        if (e.value == v) return true;
    return false;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& e : EnumEntries<E>())
        out.push_back(static_cast<E>(e.value));
    return out;
}

}  // namespace engine

#define ENGINE_ENUM_LIST_TEXT(...) #__VA_ARGS__

// Declares the enum and its name table from one list. The list may be a macro.
#define ENGINE_ENUM(Name, Underlying, ...)                                    \
    enum class Name : Underlying { __VA_ARGS__ };                             \
    inline const std::vector<::engine::EnumEntry>& EngineEnumEntries(Name*) { \
        static const std::vector<::engine::EnumEntry> entries =               \
            ::engine::ParseEnumList(ENGINE_ENUM_LIST_TEXT(__VA_ARGS__));      \
        return entries;                                                       \
    }

// The same inside a class body.
#define ENGINE_NESTED_ENUM(Name, Underlying, ...)                             \
    enum class Name : Underlying { __VA_ARGS__ };                             \
    friend const std::vector<::engine::EnumEntry>& EngineEnumEntries(Name*) { \
        static const std::vector<::engine::EnumEntry> entries =               \
            ::engine::ParseEnumList(ENGINE_ENUM_LIST_TEXT(__VA_ARGS__));      \
        return entries;                                                       \
    }
