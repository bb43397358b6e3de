#pragma once
// Conversions between vectors and float arrays, approximate equality, a colour from a packed
// integer, typed lookups in a property map, enum-aware conversion and a null-safe call.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"

namespace Y47 {

class Extensions {
  public:
    Extensions() = delete;

    static std::array<float, 3> ToFloatArray(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    // Throws std::out_of_range with fewer than three values.
    static engine::Vector3 ToVector3(const std::vector<float>& a) {
        return {a.at(0), a.at(1), a.at(2)};
    }
    static std::vector<float> ToFloatArray(const std::vector<engine::Vector3>& vectors);
    // One vector per three values; one or two trailing values are ignored.
    static std::vector<engine::Vector3> ToVector3Array(const std::vector<float>& a);
    // Both missing: equal; one missing or different lengths: not; else every pair strictly
    // closer than epsilon.
    static bool EqualsEpsilon(const std::vector<float>* l, const std::vector<float>* r,
                              float epsilon);
    static bool EqualsEpsilon(const engine::Vector3& l, const engine::Vector3& r, float epsilon);
    // Red from the bits above 16 with no mask, green and blue from their bytes, alpha 0, as
    // the framework always read packed colours.
    static engine::Color ToColor(std::uint32_t value);

    // The value under the key as T; no entry (or an empty value) gives T's empty value. A value
    // of another type throws std::bad_any_cast.
    template <typename T>
    static T GetDataAs(const std::map<std::int16_t, std::any>& map, std::int16_t key) {
        const auto it = map.find(key);
        if (it == map.end() || !it->second.has_value()) return T{};
        return std::any_cast<T>(it->second);
    }
    // As above, but no entry gives the default; an empty stored value still gives T{}.
    template <typename T>
    static T GetDataAs(const std::map<std::int16_t, std::any>& map, std::int16_t key,
                       const T& fallback) {
        const auto it = map.find(key);
        if (it == map.end()) return fallback;
        if (!it->second.has_value()) return T{};
        return std::any_cast<T>(it->second);
    }

    // An enum from its number, a vector of enums from a list of numbers, anything else through
    // the general value conversion. Throws std::invalid_argument when it cannot convert.
    template <typename T>
    static T ChangeType(const engine::Value& value);

    template <typename T, typename F>
    static void SafeReference(T* value, F&& action) {
        if (value) action(*value);
    }

  private:
    template <typename>
    struct IsEnumVector : std::false_type {};
    template <typename E>
    struct IsEnumVector<std::vector<E>> : std::is_enum<E> {};
};

template <typename T>
T Extensions::ChangeType(const engine::Value& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(value.AsInt());
    } else if constexpr (IsEnumVector<T>::value) {
        if (!value.IsList()) throw std::invalid_argument("ChangeType: an enum array needs a list");
        T out;
        for (const engine::Value& v : value.AsList())
            out.push_back(static_cast<typename T::value_type>(v.AsInt()));
        return out;
    } else {
        return engine::detail::FromValue<T>(value);
    }
}

}  // namespace Y47
