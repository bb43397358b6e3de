#pragma once
// Templates (builders registered under a resource path) and text resources (files under the
// resource root).
//
//   Resources::RegisterTemplate("Game/Bottle/BottleCat", [](GameObject& root) { ... });
//   GameObject* proto = Resources::Load("Game/Bottle/BottleCat");   // cached prototype
//   GameObject* clone = Instantiate(*proto);                        // "BottleCat(Clone)"
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
  public:
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    static std::vector<std::string> TemplatePaths();
    // The template's prototype: built once per world, never activated, invisible to searches.
    // Empty with a warning when no template has the path.
    static GameObject* Load(std::string_view path);
    template <typename T>
    static T* Load(std::string_view path) {
        GameObject* go = Load(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A text resource: the file at the path with ".txt", ".csv", ".json", ".xml", ".bytes"
    // or no extension added, under the resource root. BOM-aware (UTF-8, UTF-16).
    static std::optional<std::string> LoadText(std::string_view path);
    static bool TextExists(std::string_view path);
    // Drops cached prototypes (a new world, or a test).
    static void ClearCache();
    // Releases assets no scene object uses. Templates are code and pictures are loaded by
    // the back end on demand, so there is nothing to sweep yet.
    static void UnloadUnusedAssets() {}
};

// Builds a fresh copy of a template's prototype (or of an object that was itself made from a
// template), named "<name>(Clone)", parented, then activated (Awake, OnEnable).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
// The clone's component that corresponds to `original` (same object path, same index).
template <typename T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);

namespace detail {
Component* CorrespondingComponent(const Component& original, GameObject& cloneRoot);
}

template <typename T>
T* Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
    const GameObject& root = const_cast<T&>(original).transform().root().gameObject();
    GameObject* clone = Instantiate(root, parent, worldPositionStays);
    return clone ? dynamic_cast<T*>(detail::CorrespondingComponent(original, *clone)) : nullptr;
}

}  // namespace engine
