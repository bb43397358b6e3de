/*
 * Runs the frame loop and the life of game objects, components and services. Activation changes
 * pass through SyncTree, which works out who is active and fires the awake, enable and disable
 * callbacks; Step then drives started behaviours, routines and services in a fixed order.
 * Callbacks may create or destroy things at any point, so loops go by index or over copies,
 * removed behaviours leave null holes, and destroyed objects wait in a graveyard. Step closes the
 * holes and empties the graveyard last, once its own passes are over.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/gui/GUILayout.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Head of a chain of living worlds: each constructor saves the old value in previous_, and the
// destructor puts it back.
World* currentWorld = nullptr;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch under the lock and running it outside lets a work item call Post
        // without deadlock. What it posts waits for the next Drain.
        batch.swap(work_);
    }
    for (auto& w : batch)
        GuardedCall(
            "", [] { return "main-thread work"; }, w);
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

World::World() : previous_(currentWorld) {
    currentWorld = this;
}

World::~World() {
    // Objects first (their components may still talk to services), then services, newest first.
    for (GameObject* root : Roots())
        DestroyObjectNow(*root);
    // Roots() leaves out prototypes, so this second pass collects the parentless objects that
    // remain. The list is built before the loop because DestroyObjectNow removes entries from
    // objects_.
    for (const auto& o : std::vector<GameObject*>([&] {
             std::vector<GameObject*> rest;
             for (const auto& p : objects_)
                 if (!p->transform().parent()) rest.push_back(p.get());
             return rest;
         }()))
        DestroyObjectNow(*o);
    routines_.StopEverything();
    graveyardObjects_.clear();
    graveyardComponents_.clear();
    for (auto it = serviceCreation_.rbegin(); it != serviceCreation_.rend(); ++it) {
        // The quick lookup entry is cleared before the service is deleted, so FindService cannot
        // hand out a dying service. The map entry stays with a null pointer, which FindService
        // treats as absent.
        std::replace(servicesByIndex_.begin(), servicesByIndex_.end(), *it,
                     static_cast<WorldService*>(nullptr));
        for (auto& [type, svc] : services_) {
            if (svc.get() == *it) {
                svc.reset();
                break;
            }
        }
    }
    services_.clear();
    servicesByIndex_.clear();
    if (currentWorld == this) currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no engine World exists");
    return *currentWorld;
}

bool World::HasCurrent() {
    return currentWorld != nullptr;
}

// Indices are shared by all worlds in the process, one per service type. The counter is atomic
// because two types may get their first index on different threads.
std::size_t detail::NextServiceIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void World::RememberService(std::size_t index, WorldService& service) const {
    // A world may use few of the types that have an index, so the gaps are filled with null:
    // storing index 5 in a table of 2 grows it to 6.
    if (index >= servicesByIndex_.size()) servicesByIndex_.resize(index + 1, nullptr);
    servicesByIndex_[index] = &service;
}

void World::InsertService(ServiceOrder order, WorldService& service) {
    // upper_bound places a new service after those of equal order, which keeps creation order
    // among them. With orders 200, 500, 700, a second 500 goes to index 2.
    const auto pos =
        std::upper_bound(serviceOrder_.begin(), serviceOrder_.end(), order,
                         [](ServiceOrder o, const ServiceSlot& slot) { return o < slot.order; });
    const auto index = static_cast<std::size_t>(pos - serviceOrder_.begin());
    serviceOrder_.insert(pos, ServiceSlot{order, &service});
    serviceCreation_.push_back(&service);
    // A pass in progress keeps pointing at the service it is running.
    for (std::size_t* cursor : serviceCursors_)
        if (index <= *cursor) ++*cursor;
}

template <typename F>
void World::ForEachService(const char* hook, F&& f) {
    std::size_t i = 0;
    // Registers this pass's position so InsertService can correct it. Passes can nest, and each
    // removes its own cursor, the last one added.
    serviceCursors_.push_back(&i);
    for (; i < serviceOrder_.size(); ++i) {
        WorldService& s = *serviceOrder_[i].service;
        GuardedCall(
            hook, [&s] { return ShortTypeName(typeid(s).name()); }, [&] { f(s); });
    }
    serviceCursors_.pop_back();
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(*this, std::move(name)));
    GameObject& ref = *obj;
    // Set before parenting, so a new object starts out active even when it has no parent.
    ref.activeInHierarchy_ = true;
    objects_.push_back(std::move(obj));
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

void World::Destroy(Object& obj, float delay) {
    // A delay of zero or less is stored as -1, which is due at the next ProcessDestroys whatever
    // the clock says. At time 10 a delay of 2 is stored as 12.
    destroys_.push_back({Ref<Object>(&obj), delay > 0 ? Time::timeAsDouble() + delay : -1.0});
}

void World::DestroyImmediate(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        // A Transform carries the tree links that the rest of this class relies on, so it goes
        // only together with its object.
        if (dynamic_cast<Transform*>(c)) {
            Log::Errorf(
                "Can't destroy Transform component of '{}'. Destroy the game object instead.",
                c->name());
            return;
        }
        DestroyComponentNow(*c);
    }
}

void World::DontDestroyOnLoad(GameObject& obj) {
    if (obj.transform().parent()) {
        Log::Warning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    obj.keepAcrossScenes_ = true;
}

bool World::IsKeptAcrossScenes(const GameObject& obj) const {
    // The cast is needed because root() is not const; nothing is changed. The flag is read from
    // the root, so it covers the whole subtree.
    return const_cast<GameObject&>(obj).transform().root().gameObject().keepAcrossScenes_;
}

void World::ReleaseLifecycle() {
    // Holds nest, and the count does not drop below zero. No callback runs here; a tree built
    // under the hold gets them when SyncTree walks it with the count at zero.
    if (lifecycleHold_ > 0) --lifecycleHold_;
}

void World::MarkPrototype(GameObject& root) {
    root.ForEachInHierarchy([](GameObject& o) {
        o.prototype_ = true;
        o.activeInHierarchy_ = false;
    });
}

// Recomputes the active flag from the top down: an object is on when it is on itself and its
// parent is on, so one inactive object turns off everything below it. While the lifecycle is held,
// only the flags change and no callbacks run.
void World::SyncTree(GameObject& root) {
    Transform* parent = root.transform().parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    std::function<void(GameObject&, bool)> sync = [&](GameObject& o, bool parentOn) {
        if (o.prototype_) return;
        const bool was = o.activeInHierarchy_;
        o.activeInHierarchy_ = !o.destroying_ && o.activeSelf_ && parentOn;
        if (lifecycleHold_ == 0) {
            for (std::size_t i = 0; i < o.components_.size(); ++i)
                SyncComponent(*o.components_[i]);
            // Routines stop when the object itself goes inactive; disabling a single component
            // does not stop them here.
            if (was && !o.activeInHierarchy_) {
                for (const auto& c : o.components_)
                    if (auto* b = dynamic_cast<Behaviour*>(c.get())) routines_.StopAll(*b);
            }
        }
        // A copy, because callbacks further down may reparent objects and change the live list.
        const std::vector<Transform*> kids = o.transform().children();
        for (Transform* k : kids)
            sync(k->gameObject(), o.activeInHierarchy_);
    };
    sync(root, parentActive);
}

void World::SyncComponent(Component& c) {
    GameObject& o = *c.gameObject_;
    if (o.prototype_ || c.destroying_) return;
    // Kept so the alive flag can be checked after EngineAwake, which may destroy this very
    // component.
    const auto alive = c.anchor();
    if (o.activeInHierarchy_ && !o.destroying_ && !c.awoken_) {
        // The flag is set before the call, so a nested sync from inside the callback cannot awake
        // the component twice. The enable and disable steps below do the same.
        c.awoken_ = true;
        c.EngineAwake();
        if (!alive->alive || c.destroying_) return;
    }
    const bool shouldEnable =
        c.awoken_ && o.activeInHierarchy_ && !o.destroying_ && c.enabledSelf();
    if (shouldEnable && !c.enabledState_) {
        c.enabledState_ = true;
        c.EngineEnable();
    } else if (!shouldEnable && c.enabledState_) {
        c.enabledState_ = false;
        c.EngineDisable();
    }
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->prototype_ && !o->destroying_) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        const std::string_view rest = nameOrPath.substr(slash + 1);
        // A leading slash is dropped: "/A/B" is looked up as "A/B".
        if (rootName.empty()) return Find(rest);
        for (GameObject* r : Roots()) {
            // Several roots may share a name, so the search moves on to the next one when the path
            // below this one is missing or inactive.
            if (r->name() != rootName || !r->activeInHierarchy()) continue;
            if (Transform* t = r->transform().Find(rest); t && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        }
        return nullptr;
    }
    for (const auto& o : objects_)
        if (!o->prototype_ && !o->destroying_ && o->activeInHierarchy_ && o->name() == nameOrPath)
            return o.get();
    return nullptr;
}

void World::DestroySceneObjects() {
    ForEachService("OnSceneUnloading", [](WorldService& s) { s.OnSceneUnloading(); });
    // Roots() returns a copy, and a root already destroyed by an earlier callback is still in
    // memory, so DestroyObjectNow can see its flag and return.
    for (GameObject* root : Roots())
        if (!root->keepAcrossScenes_) DestroyObjectNow(*root);
}

void World::RegisterBehaviour(Behaviour& b) {
    b.listIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
}

void World::UnregisterBehaviour(Behaviour& b) {
    if (b.listIndex_ < behaviours_.size() && behaviours_[b.listIndex_] == &b) {
        // Leaves a hole instead of erasing, because a pass in progress counts by index and would
        // skip the next behaviour if the list closed up.
        behaviours_[b.listIndex_] = nullptr;
        ++behaviourHoles_;
    }
    b.listIndex_ = static_cast<std::size_t>(-1);
}

// Must run outside any pass over the list, since it shifts entries: with [A, null, C], C moves
// from index 2 to 1 and its listIndex_ is rewritten to match.
void World::CompactBehaviours() {
    if (behaviourHoles_ == 0) return;
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i]->listIndex_ = i;
    behaviourHoles_ = 0;
}

void World::QueueStart(Behaviour& b) {
    b.startQueued_ = true;
    pendingStarts_.push_back(Ref<Behaviour>(&b));
}

void World::RunPendingStarts() {
    std::vector<Ref<Behaviour>> batch;
    // Starts queued by a Start() land in the emptied list and wait for the next call.
    batch.swap(pendingStarts_);
    for (const auto& ref : batch) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Cleared even when the behaviour is disabled and skipped, so it can be queued again
        // later.
        b->startQueued_ = false;
        if (b->started_ || !b->enabledState_) continue;
        b->started_ = true;
        SafeCall(*b, "Start", [&] { b->Start(); });
    }
}

template <typename F>
void World::ForEachBehaviour(F&& f) {
    // The count is fixed up front, so behaviours added during the pass wait for the next one.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledState_ && b->started_) f(*b);
    }
}

void World::RunFixedSteps() {
    Time::State& st = Time::s();
    const double frameDelta = st.deltaTime;
    st.fixedAccumulator += frameDelta;
    int steps = 0;
    // Spends the saved-up time in equal steps: 0.05 saved with a step of 0.02 gives two steps and
    // leaves 0.01. The small tolerance keeps rounding error from delaying a step that is due.
    while (st.fixedAccumulator + 1e-9 >= st.fixedDeltaTime && steps < st.maxFixedSteps) {
        st.fixedAccumulator -= st.fixedDeltaTime;
        st.fixedTime += st.fixedDeltaTime;
        st.inFixed = true;
        // Callbacks reading deltaTime see the fixed step during this loop; the frame's own value
        // is put back at the end.
        st.deltaTime = st.fixedDeltaTime;
        ForEachBehaviour(
            [](Behaviour& b) { SafeCall(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
        ForEachService("OnFixedStep", [](WorldService& s) { s.OnFixedStep(); });
        routines_.Tick(RoutinePhase::FixedUpdate);
        st.inFixed = false;
        ++steps;
    }
    if (steps == st.maxFixedSteps)
        st.fixedAccumulator = std::min(st.fixedAccumulator, st.fixedDeltaTime);
    st.deltaTime = frameDelta;
}

void World::ProcessDestroys() {
    const double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < destroys_.size();) {
        if (destroys_[i].time > now) {
            ++i;
            continue;
        }
        Ref<Object> target = destroys_[i].target;
        // The entry is removed before the destroy runs, because callbacks may add to this list.
        // The index stays put, as the next entry has moved into its place.
        destroys_.erase(destroys_.begin() + static_cast<std::ptrdiff_t>(i));
        if (Object* o = target.get()) DestroyImmediate(*o);
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroying_ || !c.anchor()->alive) return;
    c.destroying_ = true;
    if (c.enabledState_) {
        c.enabledState_ = false;
        c.EngineDisable();
    }
    // A component that was not awoken gets no destroy callback.
    if (c.awoken_) c.EngineDestroy();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        routines_.StopAll(*b);
        UnregisterBehaviour(*b);
    }
    c.MarkDestroyed();
    auto& comps = c.gameObject_->components_;
    // Searched only now, since the callbacks above may have changed the component list. Ownership
    // moves to the graveyard, so pointers held up the stack stay usable until the flush.
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == &c) {
            graveyardComponents_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void World::DestroyObjectNow(GameObject& root) {
    if (root.destroying_) return;
    std::vector<GameObject*> subtree;
    root.ForEachInHierarchy([&](GameObject& o) { subtree.push_back(&o); });
    // Marking the whole subtree first makes a nested destroy of any object in it return at once.
    // Every component is then disabled before the first EngineDestroy runs.
    for (GameObject* o : subtree)
        o->destroying_ = true;
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabledState_) {
                c.enabledState_ = false;
                c.EngineDisable();
            }
        }
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_ && !c.destroying_) {
                c.destroying_ = true;
                c.EngineDestroy();
            }
        }
    if (Transform* p = root.transform().parent()) p->DetachChild(&root.transform());
    root.transform().parent_ = nullptr;
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                routines_.StopAll(*b);
                UnregisterBehaviour(*b);
            }
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
    }
    // Memory is released at the end of the frame, so callers up the stack stay valid.
    std::erase_if(objects_, [&](std::unique_ptr<GameObject>& p) {
        // An object marked destroying but still alive belongs to an outer destroy call that is
        // still running callbacks; that call moves it later.
        if (!p->destroying_ || p->anchor()->alive) return false;
        graveyardObjects_.push_back(std::move(p));
        return true;
    });
}

void World::FlushGraveyard() {
    graveyardComponents_.clear();
    graveyardObjects_.clear();
}

void World::Step() {
    Time::BeginFrame();
    mainThread_->Drain();
    ForEachService("OnInput", [](WorldService& s) { s.OnInput(); });
    // Ahead of the fixed steps and updates, so a behaviour started here takes part in both within
    // this frame.
    RunPendingStarts();
    RunFixedSteps();
    ForEachBehaviour([](Behaviour& b) { SafeCall(b, "Update", [&] { b.Update(); }); });
    routines_.Tick(RoutinePhase::Update);
    ForEachService("OnAnimate", [](WorldService& s) { s.OnAnimate(); });
    ForEachBehaviour([](Behaviour& b) { SafeCall(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    ForEachService("OnRender", [](WorldService& s) { s.OnRender(); });
    if (guiEnabled) {
        GUILayout::BeginFrame();
        ForEachBehaviour([](Behaviour& b) { SafeCall(b, "OnGUI", [&] { b.OnGUI(); }); });
    }
    routines_.Tick(RoutinePhase::EndOfFrame);
    ProcessDestroys();
    ForEachService("OnFrameEnd", [](WorldService& s) { s.OnFrameEnd(); });
    // From here on no pass of this frame is running, so the list may close up and destroyed
    // objects may be freed.
    CompactBehaviours();
    FlushGraveyard();
}

void World::SendApplicationPause(bool paused) {
    // Unlike ForEachBehaviour, this also reaches enabled behaviours whose Start has not run, and
    // ones added during the loop.
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enabledState_)
            SafeCall(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enabledState_)
            SafeCall(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enabledState_)
            SafeCall(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

}  // namespace engine
