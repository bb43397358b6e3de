/*
 * Hands out pooled bottles, carried objects and effects by prefab name and remembers which are in
 * use, so that Reset can park them all at once. Init must come first, because Take finds nothing
 * until the prefab dictionary is set. Each Spawn call goes through Take and adds to an active
 * list; the matching Collect call removes the entry and returns the object to ObjectPoolManager.
 * Caught cats are the exception and are not listed.
 */
#include "play/scaffolding/WyBottleObjectManager.h"

#include <vector>

#include "data/ObjectPoolManager.h"
#include "data/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "world/bottles/BottleBase.h"
#include "world/bottles/InBottleObject.h"

namespace {

// Keeps the list free of duplicates by comparing pointers, since the pool can hand out the same
// object again.
template <typename T>
void Insert(std::vector<engine::Ref<T>>& set, T* item) {
    for (const auto& r : set)
        if (r.get() == item) return;
    set.emplace_back(item);
}

template <typename T>
void Erase(std::vector<engine::Ref<T>>& set, const T* item) {
    std::erase_if(set, [item](const auto& r) { return r.get() == item; });
}

// Parks every live object of the set and empties it.
template <typename T, typename F>
void ParkAll(std::vector<engine::Ref<T>>& set, F objectOf) {
    // Walks a copy with the set already emptied, so a callback during parking that collects or
    // spawns cannot disturb the loop. References that no longer point to an object are skipped.
    const auto all = set;
    set.clear();
    for (const auto& r : all)
        if (r) ObjectPoolManager::RemoveView(objectOf(*r));
}

}  // namespace

void WyBottleObjectManager::Init() {
    // dicPrefabs doubles as the mark that Init has run, so later calls change nothing. It points
    // at the dictionary ResourceManager holds and is not owned here.
    if (dicPrefabs) return;
    dicPrefabs = &ResourceManager::Instance().dicPrefabs;
    bottlePool = SpawnPool{"bottle"};
    catPool = SpawnPool{"cat"};
    effectPool = SpawnPool{"effect"};
    Reset();
}

void WyBottleObjectManager::Reset() {
    CollectBottleAll();
    CollectInBottleAll();
    CollectEffectAll();
}

// Returns null before Init, for an unknown name and for an entry with no prefab. The dictionary
// supplies only the template path; the object itself comes from ObjectPoolManager.
engine::GameObject* WyBottleObjectManager::Take(const std::string& name, engine::Vector3 position) {
    if (!dicPrefabs) return nullptr;
    const auto it = dicPrefabs->find(name);
    if (it == dicPrefabs->end() || !it->second) return nullptr;
    return ObjectPoolManager::InstanceView(it->second->templatePath(), position);
}

BottleBase* WyBottleObjectManager::SpawnBottle(const std::string& bottleName) {
    engine::GameObject* go = Take(bottleName, {});
    if (!go) {
        engine::Log::Warning("Sai resource ID:  " + bottleName);
        return nullptr;
    }
    auto* bottle = go->GetComponent<BottleBase>();
    if (bottle) Insert(listActiveBottle, bottle);
    return bottle;
}

void WyBottleObjectManager::CollectBottle(BottleBase* bottle) {
    // A parked bottle is inactive, so collecting the same one twice does nothing the second time.
    // The same test guards the other single Collect calls.
    if (!bottle || !bottle->gameObject().activeInHierarchy()) return;
    Erase(listActiveBottle, bottle);
    ObjectPoolManager::RemoveView(&bottle->gameObject());
}

void WyBottleObjectManager::CollectBottleAll() {
    ParkAll(listActiveBottle, [](BottleBase& b) { return &b.gameObject(); });
}

InBottleObject* WyBottleObjectManager::SpawnInBottleObject(const std::string& name,
                                                           engine::Vector3 position) {
    engine::GameObject* go = Take(name, position);
    if (!go) return nullptr;
    auto* carried = go->GetComponent<InBottleObject>();
    if (!carried) {
        // Not a carried object: back to the pool, so nothing is left in the scene.
        engine::Log::Error(go->name());
        ObjectPoolManager::RemoveView(go);
        return nullptr;
    }
    // Listed only once the component is known to be there, so the list holds nothing that went
    // straight back to the pool.
    Insert(listActiveCat, carried);
    return carried;
}

void WyBottleObjectManager::CollectInBootleObject(InBottleObject* inBottle) {
    if (!inBottle || !inBottle->gameObject().activeInHierarchy()) return;
    Erase(listActiveCat, inBottle);
    ObjectPoolManager::RemoveView(&inBottle->gameObject());
}

void WyBottleObjectManager::CollectInBottleAll() {
    ParkAll(listActiveCat, [](InBottleObject& c) { return &c.gameObject(); });
}

engine::GameObject* WyBottleObjectManager::SpawnEffect(const std::string& effectName,
                                                       engine::Vector3 location) {
    engine::GameObject* go = Take(effectName, {});
    if (!go) {
        engine::Log::Error("Can not load prefab " + effectName);
        return nullptr;
    }
    // Take was given the origin, so the effect is moved to its real place here, before it is
    // listed.
    go->transform().SetPosition(location);
    Insert(listActiveEffect, go);
    return go;
}

void WyBottleObjectManager::CollectEffect(engine::GameObject* effect) {
    if (!effect || !effect->activeInHierarchy()) return;
    Erase(listActiveEffect, effect);
    ObjectPoolManager::RemoveView(effect);
}

void WyBottleObjectManager::CollectEffectAll() {
    ParkAll(listActiveEffect, [](engine::GameObject& e) { return &e; });
}

// The cat goes into no active list, so Reset does not park it; whoever spawned it has to return it
// through CollectCatchedCat.
engine::GameObject* WyBottleObjectManager::SpawnCatchedCat(const std::string& catchedName) {
    engine::GameObject* go = Take(catchedName, {});
    if (!go) engine::Log::Info("No caught cat named " + catchedName);
    return go;
}

void WyBottleObjectManager::CollectCatchedCat(engine::GameObject* catchedCat) {
    if (!catchedCat || !catchedCat->activeInHierarchy()) return;
    ObjectPoolManager::RemoveView(catchedCat);
}

// Makes a new object on each call and does not look for an earlier one, so a caller that needs a
// single root should keep the result.
engine::GameObject* WyBottleSeason::GetRouteRoot() {
    auto& root = gameObject().world().CreateGameObject("routeRoot");
    root.transform().SetLocalPosition({0, 0, 0});
    root.transform().SetLocalScale({1, 1, 1});
    root.transform().SetLocalEulerAngles({0, 0, 0});
    // With false the local values set above are kept, so the root sits exactly on this object,
    // with no offset, turn or scaling of its own.
    root.transform().SetParent(&transform(), false);
    return &root;
}
