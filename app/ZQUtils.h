#pragma once
// Generic instancing helpers and small scene-hierarchy utilities beside Utils.
#include <optional>
#include <stack>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

class ZQUtils {
  public:
    ZQUtils() = delete;

    // A copy of the template component's object under `parent`, at the parent's origin with
    // identity rotation and scale one; the copy's T. Null (and nothing made) for a missing or
    // destroyed template.
    template <typename T>
    static T* InstantiateObject(const engine::Ref<T>& prefab, engine::Transform* parent);
    template <typename T>
    static T* InstantiateObject(T* prefab, engine::Transform* parent) {
        return InstantiateObject(engine::Ref<T>(prefab), parent);
    }
    // A copy of the template under `parent` keeping the position the re-parenting gives it,
    // identity rotation and scale one; its T, or null when it carries none (the copy stays).
    template <typename T>
    static T* CreateUIItem(const engine::Ref<engine::GameObject>& prefab,
                           engine::Transform* parent);
    template <typename T>
    static T* CreateUIItem(engine::GameObject* prefab, engine::Transform* parent) {
        return CreateUIItem<T>(engine::Ref<engine::GameObject>(prefab), parent);
    }
    template <typename T>
    static T* FindCompChildByName(std::string_view name, const engine::Transform& parent);
    // A copy with the same elements in the same order (the top stays on top).
    template <typename T>
    static std::stack<T> CloneStack(const std::stack<T>& source) {
        return source;
    }

    static void ClearAllChild(engine::Transform& t);
    static void DestroyAllChild(engine::Transform& t);
    // Destroys the children from the last to the first, then detaches them.
    static void DeleteAllChilds(engine::GameObject& obj);
    static void SetActiveAllChild(engine::GameObject& obj, bool active);
    static engine::GameObject& AddChild(engine::GameObject& parent, std::string name);
    template <typename T>
    static T* FindComponentInParent(const engine::Transform& t);
    // Direct children first (in index order), then below each child in turn.
    static engine::Transform* FindChildWithName(std::string_view name,
                                                const engine::Transform& parent);
    // "/Root/Child"; "" for none.
    static std::string GetFullPath(const engine::Transform* t);
    static void SetLayerRecursively(engine::GameObject* obj, int layer);

    // Like Utils, but a missing template is an error here.
    static engine::GameObject* LoadPrefab(std::string_view path);
    static engine::GameObject* LoadGameObject(engine::Transform* parent, std::string_view path);
    static engine::GameObject* LoadGameObject(engine::Transform* parent,
                                              const engine::GameObject* prefab);
    static engine::GameObject* LoadGameObject(std::string_view path) {
        return LoadGameObject(nullptr, path);
    }
    static engine::GameObject* LoadGameObject(const engine::GameObject* prefab) {
        return LoadGameObject(nullptr, prefab);
    }
    static std::optional<std::string> LoadTextAsset(std::string_view path);
    // The sprite's pivot as a fraction of its size, from its bounds.
    static engine::Vector2 GetPivot(const engine::Sprite& sprite);

  private:
    static void ResetLocal(engine::Transform& t, bool position);
};

template <typename T>
T* ZQUtils::InstantiateObject(const engine::Ref<T>& prefab, engine::Transform* parent) {
    const T* source = prefab.get();
    if (!source) return nullptr;
    T* copy = engine::Instantiate(*source);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, true);
    ResetLocal(copy->transform(), true);
    return copy;
}

template <typename T>
T* ZQUtils::CreateUIItem(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent) {
    const engine::GameObject* source = prefab.get();
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*source);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, true);
    ResetLocal(copy->transform(), false);
    T* item = copy->GetComponent<T>();
    if (!item) engine::Log::Warning("CreateUIItem: " + copy->name() + " has no such component");
    return item;
}

template <typename T>
T* ZQUtils::FindCompChildByName(std::string_view name, const engine::Transform& parent) {
    engine::Transform* child = FindChildWithName(name, parent);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

template <typename T>
T* ZQUtils::FindComponentInParent(const engine::Transform& t) {
    for (engine::Transform* p = t.parent(); p; p = p->parent())
        if (T* c = p->gameObject().GetComponent<T>()) return c;
    return nullptr;
}
