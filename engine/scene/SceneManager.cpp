/*
 * Registers scene builders in a process-wide table and switches the current world from one scene
 * to another. A load request checks the table and queues an operation; the world's end-of-frame
 * callback advances the front operation and finally activates it, while an immediate load
 * activates on the spot. Activation clears the old objects, runs the builder with lifecycle calls
 * held, then syncs the new roots and raises the loaded event. Table and event are shared between
 * worlds; the queue and active name belong to one world.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Created on first use, so registration from another unit's static initialisers finds a live
// table. The transparent comparator allows lookup by string_view without building a string.
std::map<std::string, SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, SceneBuilder, std::less<>> scenes;
    return scenes;
}

Event<const std::string&>& LoadedEvent() {
    static Event<const std::string&> e;
    return e;
}

}  // namespace

namespace detail {
// Pending loads and the active scene of one world; loads advance at the end of each frame.
class SceneLoader final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Scenes;
    explicit SceneLoader(World& w) : world_(w) {}

    void OnFrameEnd() override {
        if (queue_.empty()) return;
        // Only the front operation advances, so one that waits for allowSceneActivation also holds
        // back every load queued behind it. A plain async load at the front reads 0.45 after the
        // first frame end, 0.9 after the second, and activates at the third.
        auto op = queue_.front();
        if (op->progress_ < 0.9f) {
            // Two frames of loading: progress reads 0.45, then 0.9.
            ++op->framesLoading_;
            op->progress_ = op->framesLoading_ >= 2 ? 0.9f : 0.45f;
            return;
        }
        if (!op->allowSceneActivation) return;
        // The local shared_ptr keeps the operation alive after the pop, even when the caller kept
        // no reference.
        queue_.pop_front();
        Activate(op->scene_);
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Invoke();
    }

    void Activate(const std::string& name) {
        auto it = Scenes().find(name);
        if (it == Scenes().end()) return;
        world_.DestroySceneObjects();
        // Set before the builder runs, so GetActiveScene already gives the new name inside it.
        active_ = name;
        // Roots that survived the destruction; the loop below skips them so that only newly built
        // trees are synced.
        const auto before = world_.Roots();
        world_.HoldLifecycle();
        GuardedCall(
            "build", [&] { return "Scene '" + name + "'"; }, it->second);
        world_.ReleaseLifecycle();
        // Awake and OnEnable for every new object before any Start.
        for (GameObject* root : world_.Roots()) {
            if (std::find(before.begin(), before.end(), root) == before.end())
                world_.SyncTree(*root);
        }
        Log::Info("Scene " + name + " is active");
        LoadedEvent().Invoke(name);
    }

    World& world_;
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
    std::string active_;
};

}  // namespace detail

namespace {
detail::SceneLoader& Loader() {
    return World::Current().Service<detail::SceneLoader>();
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    Scenes()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return Scenes().find(name) != Scenes().end();
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (const auto& [name, b] : Scenes())
        out.push_back(name);
    return out;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Errorf(
            "Scene '{}' couldn't be loaded because it has not been added to the build settings",
            name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    Loader().queue_.push_back(op);
    return op;
}

void SceneManager::LoadScene(std::string_view name) {
    auto op = LoadSceneAsync(name);
    if (!op) return;
    // A plain load needs no loading frames: it activates at the end of this frame.
    op->framesLoading_ = 2;
    op->progress_ = 0.9f;
}

bool SceneManager::LoadSceneImmediate(std::string_view name) {
    if (!HasScene(name)) {
        Log::Errorf(
            "Scene '{}' couldn't be loaded because it has not been added to the build settings",
            name);
        return false;
    }
    // Bypasses the queue: loads already pending stay there and still activate at a later frame
    // end.
    Loader().Activate(std::string(name));
    return true;
}

Scene SceneManager::GetActiveScene() {
    return Scene{Loader().active_};
}

Event<const std::string&>& SceneManager::sceneLoaded() {
    return LoadedEvent();
}

}  // namespace engine
