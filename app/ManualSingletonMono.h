#pragma once
// Base of the singleton components that the scenes place. The first component of a type to
// be created registers itself; a later one is removed at once and silently (its object and
// the object's other components stay). The accessor never creates one.
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

template <typename T>
class ManualSingletonMono : public engine::Behaviour {
  public:
    // The registered component. When there is none (or it was destroyed) it logs an error and
    // answers an empty Ref; using an empty Ref throws, which the engine catches and logs.
    static engine::Ref<T> Instance() {
        if (!instance) {
            engine::LogLine(
                engine::LogLevel::Error,
                "Khong tim thay Object chua mono nay. Phai add san object nay vao scene " +
                    TypeNameOf());
        }
        return instance;
    }
    static bool IsInstanceValid() { return static_cast<bool>(instance); }

  protected:
    // Subclasses that override these call the base first; Awake stops there when the base
    // answers false from SingletonAwake (this component was a duplicate and is gone).
    void Awake() override { SingletonAwake(); }
    void OnDestroy() override {
        if (instance.get() == static_cast<T*>(this)) instance.reset();
    }

    // The creation step. False when this component was a duplicate and has been removed.
    bool SingletonAwake() {
        if (instance) {
            engine::World::Current().DestroyImmediate(*this);
            return false;
        }
        instance = engine::Ref<T>(static_cast<T*>(this));
        if (!instance)
            engine::LogLine(engine::LogLevel::Error, "Awake xong van NULL " + TypeNameOf());
        return true;
    }

    static std::string TypeNameOf() { return engine::ShortTypeName(typeid(T).name()); }

  private:
    inline static engine::Ref<T> instance;
};
