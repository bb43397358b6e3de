/*
 * Binds a handle to one reflected member, given directly or looked up by name, and describes it.
 * The member's info is copied into the handle, but the declaring type is kept as a pointer, so
 * that TypeInfo must outlive the handle. The reading methods first test for an empty handle, then
 * use std::visit to treat fields and properties alike.
 */
#include "framework/FieldPropertyInfo.h"

#include "engine/core/Enum.h"

namespace GFramework {
namespace {

// The member of that name in the type or its bases, nearest first.
template <typename Member>
std::pair<const Member*, const engine::TypeInfo*> FindIgnoringCase(
    const engine::TypeInfo& type, std::vector<Member> engine::TypeInfo::*members,
    std::string_view name) {
    // The type where the match was found is returned with it, since it may be a base and Self
    // later casts the object to exactly that type. Within one type, the first entry in the vector
    // wins when names differ only in case.
    for (const engine::TypeInfo* t = &type; t; t = t->base)
        for (const Member& m : t->*members)
            if (engine::EnumNameEquals(m.name, name, true)) return {&m, t};
    return {nullptr, nullptr};
}

}  // namespace

FieldPropertyInfo::FieldPropertyInfo(const engine::FieldInfo& field,
                                     const engine::TypeInfo& declaringType)
    : memberInfo_(field), declaringType_(&declaringType) {}

FieldPropertyInfo::FieldPropertyInfo(const engine::PropertyInfo& property,
                                     const engine::TypeInfo& declaringType)
    : memberInfo_(property), declaringType_(&declaringType) {}

FieldPropertyInfo::FieldPropertyInfo(const engine::TypeInfo& type, std::string_view memberName) {
    // Fields are searched through the whole base chain before properties are looked at, so a
    // base's field wins over a property of the same name in the type itself.
    if (const auto [field, owner] = FindIgnoringCase(type, &engine::TypeInfo::fields, memberName);
        field) {
        memberInfo_ = *field;
        declaringType_ = owner;
    } else if (const auto [property, declaring] =
                   FindIgnoringCase(type, &engine::TypeInfo::properties, memberName);
               property) {
        memberInfo_ = *property;
        declaringType_ = declaring;
    } else {
        throw std::invalid_argument("FieldPropertyInfo: " + type.fullName + ", " +
                                    std::string(memberName));
    }
}

std::optional<std::type_index> FieldPropertyInfo::FieldPropertyType() const {
    if (!memberInfo_) return std::nullopt;
    return std::visit([](const auto& m) { return m.type; }, *memberInfo_);
}

const std::string& FieldPropertyInfo::Name() const {
    if (!memberInfo_) throw std::logic_error("FieldPropertyInfo: no member");
    return std::visit([](const auto& m) -> const std::string& { return m.name; }, *memberInfo_);
}

std::string FieldPropertyInfo::ToString() const {
    if (!memberInfo_) return "";
    std::string text = engine::ShortTypeName(FieldPropertyType()->name()) + " " + Name();
    const auto* property = std::get_if<engine::PropertyInfo>(&*memberInfo_);
    // Fields and properties without index parameters end here, with no brackets.
    if (!property || property->indexParameters.empty()) return text;
    std::string index;
    for (const std::type_index& p : property->indexParameters)
        index += (index.empty() ? "" : ", ") + engine::ShortTypeName(p.name());
    return text + " [" + index + "]";
}

}  // namespace GFramework
