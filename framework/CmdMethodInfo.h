#pragma once
// One registered console entry: an operation from the reflection registry and the object it
// is bound to (none for a static one).
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace GFramework {

// The object a command runs on: a shared object, or an engine object held by Ref (it reads
// as gone once destroyed). Empty means none.
class CommandTarget {
  public:
    CommandTarget() = default;

    // A shared object, of its static type `T` (registered in the reflection registry).
    template <typename T>
    static CommandTarget Of(std::shared_ptr<T> obj) {
        CommandTarget t;
        if (!obj) return t;
        t.type_ = engine::Reflection::Of<T>();
        t.shared_ =
            std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(obj));
        t.set_ = true;
        return t;
    }
    // An engine object, of its most derived registered type.
    static CommandTarget Of(engine::Object& obj);

    bool IsSet() const { return set_; }
    const engine::TypeInfo* type() const { return type_; }
    // A pointer to `type()`, or null when empty or destroyed.
    void* Get() const;
    // A pointer to `declaring`; throws when the target is gone or of another type.
    void* As(const engine::TypeInfo& declaring) const;

  private:
    bool set_ = false;
    const engine::TypeInfo* type_ = nullptr;
    std::shared_ptr<void> shared_;
    engine::Ref<engine::Object> object_;
};

class CmdMethodInfo {
  public:
    CmdMethodInfo(CommandTarget instance, engine::MethodInfo methodInfo,
                  const engine::TypeInfo* declaringType)
        : instance(std::move(instance)),
          methodInfo(std::move(methodInfo)),
          declaringType(declaringType) {}

    // "Name()" or "Name (int a, string b)".
    std::string declaration() const;
    std::string briefDescription() const { return methodInfo.description; }
    std::string detailDescription() const { return methodInfo.detail; }

    CommandTarget instance;
    engine::MethodInfo methodInfo;  // a copy: re-registering a type must not leave it dangling
    const engine::TypeInfo* declaringType = nullptr;
};

}  // namespace GFramework
