#pragma once
// Pointer-like keys and values (raw, shared, optional) can be null; plain values never are.
#include <memory>
#include <optional>
#include <type_traits>

namespace GFramework {

template <typename T>
bool IsNullValue(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

}  // namespace GFramework
