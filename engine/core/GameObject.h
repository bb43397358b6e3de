/*
 * Holds an object's name, tag, layer, active flags and components, and answers typed searches over
 * them. Searches on one object scan its component list with dynamic_cast; those over children or
 * parents walk the transform links and repeat that scan on each object. Component's own templates
 * are defined at the end and forward to the object they are attached to, because Component.h knows
 * GameObject only by a forward declaration.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class World;

// The constructor is private: new objects come from Create, which asks the current world for them.
class GameObject final : public Object {
  public:
    // Creates an object in the current world, at the root, active.
    static GameObject& Create(std::string name = "GameObject");
    // First active object with the name, or a path "Root/Child/Leaf" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The reference holds until AddComponent is called with a Transform type, which deletes this
    // transform and puts another in its place.
    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    // A cached template prototype: never activated, invisible to every search.
    bool isPrototype() const { return prototype_; }
    // The resource path of the template this object was built from ("" when none).
    const std::string& templatePath() const { return templatePath_; }
    // Set by the template system when it builds the object.
    void SetTemplatePath(std::string path) { templatePath_ = std::move(path); }

    template <typename T, typename... A>
    T& AddComponent(A&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    // A component of a class derived from T also counts as present, and then nothing is added.
    template <typename T>
    T& GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return *c;
        return AddComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    int ComponentIndex(const Component& c) const;

    // Calls the named method (zero or one argument) on every component that has it.
    // Logs a warning when no component has it and `requireReceiver` is set.
    void SendMessage(std::string_view method, const ValueList& args = {},
                     bool requireReceiver = false);
    void BroadcastMessage(std::string_view method, const ValueList& args = {});

    // Every object of the subtree in depth-first pre-order (this one first).
    template <typename F>
    void ForEachInHierarchy(F&& f);

  private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    GameObject(World& world, std::string name);
    Component& AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* world_;
    std::string name_;
    // The tag of an object that was never given one; searching for "Untagged" finds such objects.
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true: an object does not count as active until the
    // world has synced it. SetActive does not write it directly.
    bool activeInHierarchy_ = false;
    bool prototype_ = false;
    bool keepAcrossScenes_ = false;
    // While set, the search by tag passes the object over.
    bool destroying_ = false;
    std::string templatePath_;
    // Not owning: points to the transform held in components_.front(), and both change together in
    // ReplaceTransform.
    Transform* transform_ = nullptr;
    // Owns the components. The transform is first and the others follow in the order they were
    // attached, which decides the match GetComponent returns.
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
};

template <typename T, typename... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The constructor of T runs before the component is attached, so gameObject_ is still null in
    // it; work that needs the object belongs in Awake.
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    // An object has exactly one transform, so a Transform type replaces the present one, taking
    // over its parent, children and local values, instead of being appended.
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c));
    }
    // Still valid after the move, since only the owning pointer moved and not the component.
    return ref;
}

// Matches T and classes derived from it, whether or not the component is enabled or the object
// active. Null when there is none.
template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Depth-first, this object before its children. An inactive object ends its whole branch, as
// nothing below it can be active in the hierarchy. Prototypes are never active, so they are let
// through or a search on them would always come back empty.
template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        // Ends the walk over the siblings once a branch has a hit. The result would be the same
        // without it, but the rest of the tree would be searched for nothing.
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

// The object's own components are included and come first.
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Starts at this object, so its own component wins over a parent's, and climbs to the root without
// regard to active state.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename F>
void GameObject::ForEachInHierarchy(F&& f) {
    f(*this);
    // Copy: the callback may reparent.
    const std::vector<Transform*> kids = transform_->children();
    // f is passed on as an lvalue, not forwarded, so that the first child cannot use it up. The
    // copy was taken after f ran on this object, so children that f added to it are visited too.
    for (Transform* child : kids)
        child->gameObject().ForEachInHierarchy(f);
}

template <typename T>
T* Component::GetComponent() const {
    // Needs an attached component: gameObject_ is null until the object takes it in.
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
