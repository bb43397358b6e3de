#pragma once
// An alternative life cycle of bottles, carried objects, effects and caught cats next to the
// object pool that play uses: three named pools ("bottle", "cat", "effect") over the object
// pool, and the sets of what it has made and not yet taken back. Nothing in play uses it.
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BottleBase;
class InBottleObject;

class WyBottleObjectManager : public Singleton<WyBottleObjectManager> {
  public:
    using Prefabs = std::map<std::string, engine::Ref<engine::GameObject>>;
    // A named pool: where its objects are parked, by the object pool.
    struct SpawnPool {
        std::string name;
    };

    std::optional<SpawnPool> bottlePool, catPool, effectPool;
    const Prefabs* dicPrefabs = nullptr;  // the resource manager's own, shared
    // Sets of what it made, held by Refs (an object destroyed with its scene drops out).
    template <typename T>
    using ActiveSet = std::vector<engine::Ref<T>>;
    ActiveSet<BottleBase> listActiveBottle;
    ActiveSet<InBottleObject> listActiveCat;
    ActiveSet<engine::GameObject> listActiveEffect;

    void Init();
    void Reset();
    BottleBase* SpawnBottle(const std::string& bottleName);
    void CollectBottle(BottleBase* bottle);
    void CollectBottleAll();
    ActiveSet<BottleBase>& GetlistActiveBottle() { return listActiveBottle; }
    InBottleObject* SpawnInBottleObject(const std::string& name, engine::Vector3 position);
    void CollectInBootleObject(InBottleObject* inBottle);
    void CollectInBottleAll();
    ActiveSet<InBottleObject>& GetlistActiveInBottle() { return listActiveCat; }
    engine::GameObject* SpawnEffect(const std::string& effectName, engine::Vector3 location);
    engine::GameObject* SpawnEffect(const std::string& effectName, engine::Vector2 location) {
        return SpawnEffect(effectName, engine::Vector3{location.x, location.y, 0});
    }
    void CollectEffect(engine::GameObject* effect);
    void CollectEffectAll();
    // Null for a name the prefabs do not hold (logged), not a failure.
    engine::GameObject* SpawnCatchedCat(const std::string& catchedName);
    void CollectCatchedCat(engine::GameObject* catchedCat);

  private:
    engine::GameObject* Take(const std::string& name, engine::Vector3 position);
};

class WyBottleSeasonManager : public Singleton<WyBottleSeasonManager> {};

class WyBottleSeason : public engine::Behaviour {
  public:
    static constexpr float SEASON_UPDATE_INTERVAL = 0.2f;
    WyBottleSeasonManager* manager = nullptr;
    bool finished = false;
    float totalTime = 0, elapsedTime = 0, activeTime = 0;
    int lastSecondTime = 0;
    engine::Ref<engine::GameObject> routeRoot;

    virtual void OnSeasonStart() { StartRoutine(OnSeasonInterval()); }
    virtual void OnSeasonUpdate() {}
    virtual void OnSeasonEnd() {}
    void SyncTimeSpawn(float _time) {
        if (std::abs(elapsedTime - _time) > 0.4f) elapsedTime = _time;
    }
    engine::Routine OnSeasonInterval() { co_await engine::WaitForSeconds(SEASON_UPDATE_INTERVAL); }
    engine::GameObject* GetRouteRoot();
};

class WyBottleObjectGame : public engine::Behaviour {
  public:
    engine::Ref<WyBottleSeason> season;
    void SetManager(WyBottleSeasonManager*) {}
    void Setup() {}
    void Die(std::function<void()>) {}
    void Despawn() {}
    bool IsVisible() const { return false; }
};
