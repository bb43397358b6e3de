/*
 * Reuses deactivated objects before making new ones. Get takes the one idle longest or
 * instantiates the prefab, Remove puts an object back, and RemoveAll takes back everything ever
 * made that still exists.
 */
#pragma once
// A small pool of components made from one template under one container.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

template <typename T>
class ZQObjectPool {
  public:
    ZQObjectPool(T& prefab, engine::Transform* container) : prefab_(prefab), container(container) {}

    T* Get() {
        T* obj = nullptr;
        // An idle object may have been destroyed meanwhile; its Ref then gives null and the next
        // one is tried.
        while (!obj && !inActiveObjs.empty()) {
            obj = inActiveObjs.front().get();
            inActiveObjs.erase(inActiveObjs.begin());
        }
        if (!obj) {
            if (!prefab_) return nullptr;
            obj = engine::Instantiate(*prefab_, container.get());
            if (!obj) return nullptr;
            allObjs.emplace_back(obj);
        }
        obj->gameObject().SetActive(true);
        return obj;
    }
    void Remove(T* obj) {
        if (!obj) return;
        obj->gameObject().SetActive(false);
        inActiveObjs.emplace_back(obj);
    }
    void RemoveAll() {
        // The idle list is rebuilt from allObjs. Without the clear, three objects with one idle
        // would end as four entries, one of them twice.
        inActiveObjs.clear();
        for (const auto& ref : allObjs) {
            if (T* obj = ref.get()) {
                obj->gameObject().SetActive(false);
                inActiveObjs.emplace_back(obj);
            }
        }
    }

  private:
    engine::Ref<T> prefab_;
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<T>> allObjs;
    std::vector<engine::Ref<T>> inActiveObjs;
};
