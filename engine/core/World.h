#pragma once
// The World owns every GameObject and runs the frame:
//   main-thread queue, input (services), pending Starts, fixed steps (FixedUpdate, physics
//   services, fixed routines), Update, routines, animation services (tweens, animators,
//   particles), LateUpdate, render services and the GUI pass, end-of-frame routines,
//   deferred destroys, frame-end services (a pending scene activation).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class World;

// The order the services run in within each phase of a frame, stated once here so that
// which system sees a touch or a frame first never depends on which one was used first. A
// service states its place with `static constexpr ServiceOrder kServiceOrder`.
enum class ServiceOrder : int {
    Network = 100,    // HTTP results
    Input = 200,      // pointers, keys and gestures, before anything reads them
    Canvas = 300,     // UI layout, before it is hit-tested or drawn
    UiEvents = 400,   // pointer events to UI targets, after the input system saw them
    Physics = 500,    // fixed steps
    Tweens = 600,     // tweens before animators, so an animator's pose wins
    Animation = 700,  // animators, particles, trails
    Audio = 800,
    Render = 900,
    Scenes = 1000,  // scene activation at the end of the frame, after everything else
    Other = 10000,  // services that state no place run last, in the order they were made
};

// An engine module with per-frame work (physics, input, tweens, rendering, scenes). Made on
// first use through World::Service<T>(); T has a constructor taking World&. Its hooks run in
// ServiceOrder, each guarded: one that throws is logged and the frame goes on.
class WorldService {
  public:
    virtual ~WorldService() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep() {}
    virtual void OnAnimate() {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
    // Just before a scene load destroys the scene's objects.
    virtual void OnSceneUnloading() {}
};

// Work handed to the main thread by worker threads; drained at the start of each frame.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs what was queued before the call; answers how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that engine calls without an explicit world act on (the newest one alive).
    static World& Current();
    static bool HasCurrent();

    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    void Destroy(Object& obj, float delay = 0.0f);
    void DestroyImmediate(Object& obj);
    // Keeps a root object (and its subtree) when a scene is loaded.
    void DontDestroyOnLoad(GameObject& obj);
    bool IsKeptAcrossScenes(const GameObject& obj) const;

    // Runs one frame with the current clock (the caller moves a manual clock first).
    void Step();

    // Lifecycle is held while a template or scene is built; Release runs Awake/OnEnable for
    // the built tree.
    void HoldLifecycle() { ++lifecycleHold_; }
    void ReleaseLifecycle();
    bool lifecycleHeld() const { return lifecycleHold_ > 0; }
    void SyncTree(GameObject& root);
    void MarkPrototype(GameObject& root);

    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return objects_; }
    GameObject* Find(std::string_view nameOrPath) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Destroys every object that is not kept across scenes (and is not a prototype).
    void DestroySceneObjects();

    RoutineScheduler& routines() { return routines_; }
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mainThread_; }

    template <typename T>
    T& Service();
    template <typename T>
    T* FindService() const;

    // Sent to every active behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    bool guiEnabled = false;

    // Runs f; a throw is logged as an error naming the component's type and callback.
    template <typename F>
    static void SafeCall(const Component& c, const char* callback, F&& f);

  private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    void Adopt(std::unique_ptr<GameObject> obj);
    void RegisterBehaviour(Behaviour& b);
    void UnregisterBehaviour(Behaviour& b);
    void QueueStart(Behaviour& b);
    void RunPendingStarts();
    template <typename F>
    void ForEachBehaviour(F&& f);
    void RunFixedSteps();
    void ProcessDestroys();
    void DestroyObjectNow(GameObject& obj);
    void DestroyComponentNow(Component& c);
    void SyncComponent(Component& c);
    void CompactBehaviours();
    void RemoveObject(GameObject& obj);
    template <typename F>
    void ForEachService(const char* hook, F&& f);
    void InsertService(ServiceOrder order, WorldService& service);
    void RememberService(std::size_t index, WorldService& service) const;
    void FlushGraveyard();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::size_t behaviourHoles_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
    struct PendingDestroy {
        Ref<Object> target;
        double time;
    };
    std::vector<PendingDestroy> destroys_;
    RoutineScheduler routines_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    std::map<std::type_index, std::unique_ptr<WorldService>> services_;
    // The same services by their type's small index: the lookup queries make many times a frame.
    mutable std::vector<WorldService*> servicesByIndex_;
    struct ServiceSlot {
        ServiceOrder order;
        WorldService* service;
    };
    std::vector<ServiceSlot> serviceOrder_;       // sorted by order, stable
    std::vector<WorldService*> serviceCreation_;  // destroyed newest first
    // Positions of the service passes in progress, moved when a service is made mid-pass.
    std::vector<std::size_t*> serviceCursors_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    int lifecycleHold_ = 0;
    World* previous_ = nullptr;
};

template <typename F>
void World::SafeCall(const Component& c, const char* callback, F&& f) {
    GuardedCall(
        callback, [&] { return c.TypeName(); }, std::forward<F>(f));
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->isPrototype() || o->destroying_ || (!includeInactive && !o->activeInHierarchy()))
            continue;
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (o->isPrototype() || o->destroying_ || (!includeInactive && !o->activeInHierarchy()))
            continue;
        for (T* c : o->GetComponents<T>())
            out.push_back(c);
    }
    return out;
}

namespace detail {
template <typename T>
constexpr ServiceOrder ServiceOrderOf() {
    if constexpr (requires { T::kServiceOrder; })
        return T::kServiceOrder;
    else
        return ServiceOrder::Other;
}

std::size_t NextServiceIndex();
// A small number per service type, handed out on first use.
template <typename T>
std::size_t ServiceIndex() {
    static const std::size_t index = NextServiceIndex();
    return index;
}
}  // namespace detail

template <typename T>
T& World::Service() {
    if (T* found = FindService<T>()) return *found;
    auto svc = std::make_unique<T>(*this);
    T& ref = *svc;
    if (services_.emplace(typeid(T), std::move(svc)).second)
        RememberService(detail::ServiceIndex<T>(), ref);
    InsertService(detail::ServiceOrderOf<T>(), ref);
    return ref;
}

template <typename T>
T* World::FindService() const {
    const std::size_t index = detail::ServiceIndex<T>();
    if (index < servicesByIndex_.size() && servicesByIndex_[index])
        return static_cast<T*>(servicesByIndex_[index]);
    auto it = services_.find(typeid(T));
    if (it == services_.end() || !it->second) return nullptr;
    RememberService(index, *it->second);
    return static_cast<T*>(it->second.get());
}

// Free functions in the style the game is written in; they act on World::Current().
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
inline void DontDestroyOnLoad(GameObject& obj) {
    World::Current().DontDestroyOnLoad(obj);
}

}  // namespace engine
