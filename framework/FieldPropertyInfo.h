#pragma once
// A handle on one named data member of a reflected type, a field or a property, through which
// a value is read from or written to any object of that type. Members come from the engine's
// reflection registry.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"

namespace GFramework {

class FieldPropertyInfo {
  public:
    FieldPropertyInfo() = default;
    FieldPropertyInfo(const engine::FieldInfo& field, const engine::TypeInfo& declaringType);
    FieldPropertyInfo(const engine::PropertyInfo& property, const engine::TypeInfo& declaringType);
    // The type's field of that name, compared without regard to case (its bases included), else
    // its property of that name. Throws std::invalid_argument "FieldPropertyInfo: <full name>,
    // <name>" when there is neither.
    FieldPropertyInfo(const engine::TypeInfo& type, std::string_view memberName);

    // With no member: an empty value / nothing happens. A field ignores index values; a
    // property takes as many as it has index parameters. A null object, an object of another
    // type, a value or index values of the wrong kind or number, or setting a read-only
    // property throws std::invalid_argument.
    template <typename T>
    engine::Value GetValue(const T* obj, const engine::ValueList& index = {}) const;
    template <typename T>
    void SetValue(T* obj, const engine::Value& value, const engine::ValueList& index = {}) const;

    bool IsInfoNull() const { return !memberInfo_; }
    std::optional<std::type_index> FieldPropertyType() const;
    // Throws std::logic_error when there is no member.
    const std::string& Name() const;
    // "<type> <name>" (then " [<index types>]" for an indexed property), or "" with no member.
    std::string ToString() const;

  private:
    template <typename T>
    void* Self(const T* obj) const;

    using Member = std::variant<engine::FieldInfo, engine::PropertyInfo>;
    std::optional<Member> memberInfo_;
    const engine::TypeInfo* declaringType_ = nullptr;
};

template <typename T>
void* FieldPropertyInfo::Self(const T* obj) const {
    if (!obj)
        throw std::invalid_argument("FieldPropertyInfo: a member of an instance needs an object");
    void* self = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        // Through the declaring type's own cast, so a base's member is addressed correctly.
        self = declaringType_->fromObject(
            const_cast<engine::Object*>(static_cast<const engine::Object*>(obj)));
    } else if (const engine::TypeInfo* type = engine::Reflection::Of<T>()) {
        self = engine::Reflection::Upcast(*type, *declaringType_, const_cast<T*>(obj));
    }
    if (!self)
        throw std::invalid_argument("FieldPropertyInfo: the object is not a " +
                                    declaringType_->fullName);
    return self;
}

template <typename T>
engine::Value FieldPropertyInfo::GetValue(const T* obj, const engine::ValueList& index) const {
    if (!memberInfo_) return {};
    const void* self = Self(obj);
    if (const auto* field = std::get_if<engine::FieldInfo>(&*memberInfo_)) return field->Get(self);
    return std::get<engine::PropertyInfo>(*memberInfo_).Get(self, index);
}

template <typename T>
void FieldPropertyInfo::SetValue(T* obj, const engine::Value& value,
                                 const engine::ValueList& index) const {
    if (!memberInfo_) return;
    void* self = Self(obj);
    if (const auto* field = std::get_if<engine::FieldInfo>(&*memberInfo_))
        return field->Set(self, value);
    std::get<engine::PropertyInfo>(*memberInfo_).Set(self, value, index);
}

}  // namespace GFramework
