/*
 * Builds game objects, attaches their components and delivers messages by method name. An object
 * owns its components, while the world it belongs to drives their lifecycle: changes here update
 * the object's own data first and then ask the world to sync. Searches by name go to the current
 * world.
 */
#include "engine/core/GameObject.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

// The transform goes in first, so components_.front() is the transform; ReplaceTransform depends
// on that. AttachComponent is bypassed, so no lifecycle sync runs here.
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Deletes the components without calling EngineDisable or EngineDestroy, so those hooks have to
// run before the object is deleted.
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return World::Current().CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return World::Current().Find(nameOrPath);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : World::Current().AllObjects())
        if (!o->prototype_ && !o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag)
            out.push_back(o.get());
    return out;
}

// A layer outside 0 to 31 is logged and the old one stays.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Errorf(
            "A game object can only be in one layer. The layer needs to be in the range [0...31] "
            "(got {})",
            layer);
        return;
    }
    layer_ = layer;
    // The parent has not changed, but components learn of the new layer through this same hook. An
    // override must not take the call as proof of a new parent.
    for (const auto& c : components_)
        c->EngineParentChanged();
}

// Only the object's own flag is written here; bringing the subtree in line is left to the world.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->SyncTree(*this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) world_->RegisterBehaviour(*b);
    // Comes last, so that code run by the sync already finds the component in the list with its
    // gameObject_ set. Prototypes are left out, and so is a component attached while the world
    // holds lifecycles back.
    if (!prototype_ && !world_->lifecycleHeld()) world_->SyncComponent(ref);
    return ref;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform& old = *transform_;
    t->gameObject_ = this;
    t->parent_ = old.parent_;
    t->children_ = old.children_;
    t->localPosition_ = old.localPosition_;
    t->localRotation_ = old.localRotation_;
    t->localScale_ = old.localScale_;
    // Takes over the old transform's slot, which keeps the sibling order.
    if (t->parent_)
        for (auto& c : t->parent_->children_)
            if (c == &old) c = t.get();
    for (Transform* child : t->children_)
        child->parent_ = t.get();
    transform_ = t.get();
    // Must stay last: the steps above read from old, and parent and children pointed to it until
    // they were redirected. Pointers to the old transform kept elsewhere are dead from here on.
    components_.front() = std::move(t);  // deletes the old transform
}

// Index 0 is the transform; -1 means the component belongs to another object.
int GameObject::ComponentIndex(const Component& c) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == &c) return static_cast<int>(i);
    return -1;
}

// Offers the method to each enabled Behaviour and notes whether Reflection::Invoke accepted it at
// least once. The object's active state is not checked here; BroadcastMessage does that itself.
void GameObject::SendMessage(std::string_view method, const ValueList& args, bool requireReceiver) {
    bool received = false;
    // Copy: a receiver may add components. The usual few stay off the heap, as messages are
    // sent every frame.
    constexpr std::size_t kFew = 16;
    std::array<Component*, kFew> few{};
    std::vector<Component*> many;
    if (components_.size() > kFew) many.resize(components_.size());
    // Up to 16 components use the array, cut to the real count; with 17 the vector takes over.
    const std::span<Component*> targets =
        many.empty() ? std::span<Component*>(few.data(), components_.size()) : many;
    for (std::size_t i = 0; i < components_.size(); ++i)
        targets[i] = components_[i].get();
    const std::string callback(method);
    for (Component* c : targets) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b || !b->enabled()) continue;
        World::SafeCall(*c, callback.c_str(), [&] {
            if (Reflection::Invoke(*c, method, args)) received = true;
        });
    }
    if (!received && requireReceiver)
        Log::Warningf("SendMessage {} has no receiver on {}!", method, name_);
}

// Activity is tested as the walk reaches each object, so a change made by an earlier receiver
// counts. Objects without a receiver cause no warning.
void GameObject::BroadcastMessage(std::string_view method, const ValueList& args) {
    ForEachInHierarchy([&](GameObject& o) {
        if (o.activeInHierarchy()) o.SendMessage(method, args, false);
    });
}

}  // namespace engine
