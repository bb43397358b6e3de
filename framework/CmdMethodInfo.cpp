/*
 * Resolves the object a console command runs on, and formats the command's signature for display.
 * Get finds the live object, and As converts it to the type that declares the method or throws.
 */
#include "framework/CmdMethodInfo.h"

#include <stdexcept>

#include "framework/ConsoleTypeConversion.h"

namespace GFramework {

CommandTarget CommandTarget::Of(engine::Object& obj) {
    CommandTarget t;
    t.type_ = engine::Reflection::OfObject(obj);
    t.object_ = engine::Ref<engine::Object>(obj);
    t.set_ = true;
    return t;
}

void* CommandTarget::Get() const {
    if (!set_ || !type_) return nullptr;
    // A shared target is kept alive by this pointer; an engine object is looked up through its Ref
    // each time and may be gone.
    if (shared_) return shared_.get();
    engine::Object* obj = object_.get();
    return obj && type_->fromObject ? type_->fromObject(obj) : nullptr;
}

void* CommandTarget::As(const engine::TypeInfo& declaring) const {
    void* self = Get();
    if (!self)
        throw engine::MissingReferenceError(
            "the command's object has been destroyed or was never set");
    // Null here means the target's type does not derive from the declaring one.
    void* cast = engine::Reflection::Upcast(*type_, declaring, self);
    if (!cast)
        throw std::invalid_argument("the command's object is a " + type_->name + ", not a " +
                                    declaring.name);
    return cast;
}

std::string CmdMethodInfo::declaration() const {
    const auto& params = methodInfo.parameters;
    if (params.empty()) return methodInfo.name + "()";
    std::string out = methodInfo.name + " (";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) out += ", ";
        // Parameters without a recorded name are numbered from zero, as in "Name (int a, string
        // arg1)".
        const std::string name = i < methodInfo.parameterNames.size() ? methodInfo.parameterNames[i]
                                                                      : "arg" + std::to_string(i);
        out += ConsoleTypeConversion::TypeName(params[i]) + " " + name;
    }
    return out + ")";
}

}  // namespace GFramework
