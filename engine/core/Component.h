#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of everything attached to a GameObject. The engine drives a component's life through
// the protected hooks below; scripts use Behaviour's callbacks instead.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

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

    // Whether the component counts as enabled by itself (Behaviours can be switched off).
    virtual bool enabledSelf() const { return true; }

  protected:
    Component() = default;
    // First time the object is active in the hierarchy (also for disabled behaviours).
    virtual void EngineAwake() {}
    // The component became active and enabled, or stopped being so.
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    // The component is about to be deleted (after EngineDisable); only after EngineAwake.
    virtual void EngineDestroy() {}
    // The transform's parent changed (so the nearest body may have changed).
    virtual void EngineParentChanged() {}
    // Set when the engine has run EngineAwake / EngineEnable.
    bool awoken() const { return awoken_; }
    bool enabledState() const { return enabledState_; }
    // Syncs this component's lifecycle with its object (call when enabledSelf changes).
    void RefreshLifecycle();

  private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool destroying_ = false;
};

}  // namespace engine
