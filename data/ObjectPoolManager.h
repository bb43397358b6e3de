#pragma once
// The pool of inactive scene objects, keyed by the resource path of their template. Objects
// leave play through RemoveView and come back, oldest first, from InstanceView. The pool's
// lists outlive the manager's object: an object destroyed with its scene is skipped.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ManualSingletonMono.h"
#include "data/ResComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class InBottleObject;

// What the pool needs to know of the bottles and carried objects it holds; the bottles' folder
// sets these when it registers.
struct PoolContentHooks {
    // The template name of the object a bottle carries ("" for none, or not a bottle).
    inline static std::function<std::string(const engine::GameObject&)> carriedTemplateOf;
    // The object's carried-object component, or null.
    inline static std::function<InBottleObject*(engine::GameObject&)> carriedObjectOf;
};

class ObjectPoolManager : public ManualSingletonMono<ObjectPoolManager> {
  public:
    using Pool = std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>;

    // An object for `res` at local position `spamPos`, scale 0.8, no rotation, active; its
    // T component (null when it has none or nothing could be made).
    template <typename T>
    static T* InstanceView(const std::string& res, const engine::Vector3& spamPos) {
        engine::GameObject* go = TakeOrMake(res, spamPos);
        if (!go) return nullptr;
        go->transform().SetLocalRotation(engine::Quaternion::identity());
        Activate(*go, res);
        return go->GetComponent<T>();
    }
    // The same, answering the object; its rotation is left as it was.
    static engine::GameObject* InstanceView(const std::string& res, const engine::Vector3& spamPos);
    // Parks the object, inactive and out of sight, under its resource path.
    static void RemoveView(engine::GameObject* view);
    // The carried objects in play among the manager's direct children.
    static std::vector<InBottleObject*> GetListInBottle();
    // Destroys every parked object and empties the pool.
    static void RemoveCahce();
    // Parks `amonutEach` copies of each bottle "Game/Bottle/" + name, of its carried object,
    // and of the crash and explosion effects.
    static void CreateBottleCache(const std::vector<std::string>& res, int amonutEach);
    static void CreateInBottle(const std::string& res, int amonutEach);
    bool HasBottleInScene(const std::string& key) const;
    static const Pool& debug() { return viewPools; }

  private:
    static engine::GameObject* TakeOrMake(const std::string& res, const engine::Vector3& spamPos);
    static void Activate(engine::GameObject& go, const std::string& res);
    static engine::GameObject* MakeUnderPool(const std::string& path);
    static engine::GameObject* PreFillOne(const std::string& path, const std::string& bareName);
    static engine::Transform* PoolParent();

    inline static Pool viewPools;
    inline static int cacheIdx = 0;
};
