#pragma once
// A framework module reached through one accessor: the first active module of its type in
// the loaded scenes, else a new object named after the type carrying a fresh one. The made
// object is not kept across scene changes.
#include <typeinfo>

#include "app/SystemModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

template <typename T>
class SystemModuleSingleton : public SystemModule {
  public:
    static engine::Ref<T> instance() {
        if (!singleton) singleton = engine::Ref<T>(engine::FindObjectOfType<T>());
        if (!singleton) {
            engine::GameObject& go =
                engine::GameObject::Create(engine::ShortTypeName(typeid(T).name()));
            singleton = engine::Ref<T>(&go.AddComponent<T>());
        }
        return singleton;
    }

  protected:
    inline static engine::Ref<T> singleton;
};
