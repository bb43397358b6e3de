#include "framework/FieldPropertyInfo.h"

#include "engine/core/Enum.h"

namespace GFramework {

FieldPropertyInfo::FieldPropertyInfo(const engine::FieldInfo& field,
                                     const engine::TypeInfo& declaringType)
    : memberInfo_(field), declaringType_(&declaringType) {}

FieldPropertyInfo::FieldPropertyInfo(const engine::TypeInfo& type, std::string_view memberName) {
    for (const engine::TypeInfo* t = &type; t && !memberInfo_; t = t->base) {
        for (const auto& f : t->fields) {
            if (engine::EnumNameEquals(f.name, memberName, true)) {
                memberInfo_ = f;
                declaringType_ = t;
                break;
            }
        }
    }
    if (!memberInfo_)
        throw std::invalid_argument("FieldPropertyInfo: " + type.fullName + ", " +
                                    std::string(memberName));
}

std::optional<std::type_index> FieldPropertyInfo::FieldPropertyType() const {
    if (!memberInfo_) return std::nullopt;
    return memberInfo_->type;
}

const std::string& FieldPropertyInfo::Name() const {
    if (!memberInfo_) throw std::logic_error("FieldPropertyInfo: no member");
    return memberInfo_->name;
}

std::string FieldPropertyInfo::ToString() const {
    if (!memberInfo_) return "";
    return engine::ShortTypeName(memberInfo_->type.name()) + " " + memberInfo_->name;
}

}  // namespace GFramework
