#pragma once
// The event of a button or toggle. Listeners are added in code, or bound by method name on a
// target (as scenes bind them), called through the reflection registry with a constant
// argument, or with the event's own argument when none is given. Bound listeners run first.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Reflection.h"

namespace engine {

template <typename... Args>
class UIEvent {
  public:
    using Handler = std::function<void(Args...)>;

    EventToken AddListener(Handler h) { return runtime_.Add(std::move(h)); }
    // Dropped once `owner` is destroyed.
    EventToken AddListener(const Object& owner, Handler h) {
        return runtime_.Add(owner, std::move(h));
    }
    void RemoveListener(EventToken token) { runtime_.Remove(token); }
    // Removes the listeners added in code; the bound ones stay, as in the scenes.
    void RemoveAllListeners() { runtime_.Clear(); }

    void AddPersistentListener(Object& target, std::string method,
                               std::optional<Value> argument = std::nullopt) {
        persistent_.push_back(
            Persistent{Ref<Object>(&target), std::move(method), std::move(argument)});
    }
    std::size_t persistentCount() const { return persistent_.size(); }
    std::size_t listenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        // A copy: a listener may bind or remove others.
        const std::vector<Persistent> bound = persistent_;
        if (!bound.empty()) {
            // Built once, by push_back: an initializer list of Values here trips GCC 12's
            // maybe-uninitialized check.
            ValueList values;
            values.reserve(sizeof...(Args));
            (values.push_back(detail::ToValue(args)), ...);
            for (const Persistent& p : bound)
                CallBound(p, values);
        }
        runtime_.Invoke(args...);
    }

  private:
    struct Persistent {
        Ref<Object> target;
        std::string method;
        std::optional<Value> argument;
    };

    static bool InvokeOn(Object& target, const std::string& method, const ValueList& args) {
        if (Reflection::Invoke(target, method, args)) return true;
        // Bound to an object: the first of its components that has the method.
        if (auto* go = dynamic_cast<GameObject*>(&target))
            for (const auto& c : go->components())
                if (Reflection::Invoke(*c, method, args)) return true;
        return false;
    }

    static void CallBound(const Persistent& p, ValueList eventArgs) {
        Object* target = p.target.get();
        if (!target) {
            LogLine(LogLevel::Warning, "UI event: the target of '" + p.method + "' is gone");
            return;
        }
        const ValueList args = p.argument ? ValueList{*p.argument} : std::move(eventArgs);
        GuardedCall(
            p.method, [target] { return "UI event: " + target->TypeName(); },
            [&] {
                if (!InvokeOn(*target, p.method, args) &&
                    !(args.size() == 1 && !p.argument && InvokeOn(*target, p.method, {})))
                    LogLine(LogLevel::Warning, "UI event: " + target->TypeName() +
                                                   " has no method '" + p.method + "' taking " +
                                                   std::to_string(args.size()) + " argument(s)");
            });
    }

    std::vector<Persistent> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
