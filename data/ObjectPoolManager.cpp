/*
 * Recycles scene objects by resource path. Taking one pops the front of the path's list or
 * instantiates the template under the manager, then names, places and activates it. Returning one
 * reads the path from its ResComponent, moves it away, deactivates it and appends it to that list.
 * The component is therefore the link between object and list, and must hold the path before the
 * object is returned.
 */
#include "data/ObjectPoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"

using engine::GameObject;
using engine::Log;
using engine::Ref;

namespace {
// Far outside the side borders in GameConstant, which lie at x = -6 and 6.
const engine::Vector3 kParkedAt(5000.0f, 5000.0f, 0.0f);
}

engine::Transform* ObjectPoolManager::PoolParent() {
    const Ref<ObjectPoolManager> manager = Instance();
    return manager ? &manager->transform() : nullptr;
}

// The new object has no path recorded yet; Activate or PreFillOne does that.
GameObject* ObjectPoolManager::MakeUnderPool(const std::string& path) {
    if (!engine::Resources::HasTemplate(path)) return nullptr;
    const GameObject* prototype = engine::Resources::Load(path);
    if (!prototype) return nullptr;
    return engine::Instantiate(*prototype, PoolParent());
}

// The object is placed before the caller activates it, so a reused one does not appear at its
// parking position.
GameObject* ObjectPoolManager::TakeOrMake(const std::string& res, const engine::Vector3& spamPos) {
    GameObject* go = nullptr;
    if (auto it = viewPools.find(res); it != viewPools.end()) {
        auto& list = it->second;
        // Objects destroyed with their scene are still listed: skip them.
        while (!go && !list.empty()) {
            // Destroyed objects read as null and are erased on the way: from {dead, dead, A, B}
            // the third round yields A and leaves {B}.
            go = list.front().get();
            list.erase(list.begin());
        }
    }
    if (!go) go = MakeUnderPool(res);
    if (!go) {
        Log::Error("Cannot Instant Object: " + res);
        return nullptr;
    }
    ++cacheIdx;
    // The counter is shared by all paths and also moves on reuse, so an object's name changes each
    // time it is taken and cannot serve as a lasting identifier.
    go->SetName(res + "_" + std::to_string(cacheIdx));
    go->transform().SetLocalPosition(spamPos);
    // Set on reused objects as well, which undoes any scaling done while in play.
    go->transform().SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    return go;
}

void ObjectPoolManager::Activate(GameObject& go, const std::string& res) {
    go.SetActive(true);
    ResComponent& rc = go.GetOrAddComponent<ResComponent>();
    // A reused object normally has its path already, so Init is skipped for it.
    if (rc.resPath != res) rc.Init(res);
}

GameObject* ObjectPoolManager::InstanceView(const std::string& res,
                                            const engine::Vector3& spamPos) {
    GameObject* go = TakeOrMake(res, spamPos);
    if (go) Activate(*go, res);
    return go;
}

void ObjectPoolManager::RemoveView(GameObject* view) {
    if (!view) return;
    const ResComponent* rc = view->GetComponent<ResComponent>();
    if (!rc || rc->resPath.empty()) {
        // Not made by the pool: take it out of play, but it has no list to go to.
        Log::Error("RemoveView: object without a pool path: " + view->name());
        view->SetActive(false);
        return;
    }
    // The first return for a path creates its list.
    auto& list = viewPools[rc->resPath];
    const bool parked = std::any_of(list.begin(), list.end(),
                                    [view](const Ref<GameObject>& r) { return r.get() == view; });
    if (parked) {
        // A second return must not let two users take the same object.
        Log::Warning("RemoveView: already in the pool: " + view->name());
        return;
    }
    // Parent, scale and rotation stay as play left them. TakeOrMake resets the scale, and only the
    // template form of InstanceView resets the rotation.
    view->transform().SetPosition(kParkedAt);
    view->SetActive(false);
    list.emplace_back(view);
}

std::vector<InBottleObject*> ObjectPoolManager::GetListInBottle() {
    std::vector<InBottleObject*> out;
    engine::Transform* parent = PoolParent();
    if (!parent) return out;
    for (engine::Transform* child : parent->children()) {
        GameObject& go = child->gameObject();
        // Parked objects can still be children of the manager, so inactive ones have to be
        // filtered out.
        if (!go.activeInHierarchy()) continue;
        // Calling an empty std::function throws, so without the hook the result is just an empty
        // list.
        if (!PoolContentHooks::carriedObjectOf) continue;
        if (auto* carried = PoolContentHooks::carriedObjectOf(go)) out.push_back(carried);
    }
    return out;
}

// Objects in play are not on the lists and survive; returning one later starts a new list.
void ObjectPoolManager::RemoveCahce() {
    for (auto& [path, list] : viewPools)
        for (auto& ref : list)
            if (GameObject* go = ref.get()) engine::World::Current().Destroy(*go);
    viewPools.clear();
}

// The returned object is already parked, so it is for inspection only: the pool may hand it out at
// any later call.
GameObject* ObjectPoolManager::PreFillOne(const std::string& path, const std::string& bareName) {
    GameObject* go = MakeUnderPool(path);
    if (!go) {
        Log::Error("cannot create cache: " + bareName);
        return nullptr;
    }
    // Must come before RemoveView, which would otherwise find no path and leave the object out of
    // the pool.
    go->GetOrAddComponent<ResComponent>().Init(path);
    RemoveView(go);
    return go;
}

// For two names and an amount of 3 this parks 6 bottles, up to 6 carried objects and 3 of each
// effect. The effects are added on every call, even for an empty name list.
void ObjectPoolManager::CreateBottleCache(const std::vector<std::string>& res, int amonutEach) {
    for (const std::string& name : res) {
        for (int i = 0; i < amonutEach; ++i) {
            GameObject* bottle = PreFillOne("Game/Bottle/" + name, name);
            if (!bottle || !PoolContentHooks::carriedTemplateOf) continue;
            const std::string inBottle = PoolContentHooks::carriedTemplateOf(*bottle);
            if (inBottle.empty()) continue;
            const std::string carried = "Game/InBottleObject/" + inBottle;
            // Checked first so that a carried object without a template is passed over quietly;
            // PreFillOne would log an error.
            if (engine::Resources::HasTemplate(carried)) PreFillOne(carried, inBottle);
        }
    }
    for (const char* effect : {"Bottle_Crash", "Explosion"})
        for (int i = 0; i < amonutEach; ++i)
            PreFillOne(std::string("Game/GraphicEffect/") + effect, effect);
}

// Takes the bare name and adds the folder itself. An amount of zero or less parks nothing.
void ObjectPoolManager::CreateInBottle(const std::string& res, int amonutEach) {
    for (int i = 0; i < amonutEach; ++i)
        PreFillOne("Game/InBottleObject/" + res, res);
}

bool ObjectPoolManager::HasBottleInScene(const std::string& key) const {
    const auto it = viewPools.find(key);
    if (it == viewPools.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const Ref<GameObject>& r) { return r && r->activeSelf(); });
}
