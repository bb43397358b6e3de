/*
 * Registers each object under its name, or destroys it when another living object holds that name.
 */
#include "app/GlobalData.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

void GlobalData::Awake() {
    engine::GameObject& go = gameObject();
    engine::World::Current().DontDestroyOnLoad(go);
    auto it = cache.find(go.name());
    if (it != cache.end() && it->second && it->second.get() != &go) {
        engine::Log::Warning("Object [" + go.name() + "] exists. Destroy new one");
        engine::World::Current().DestroyImmediate(go);
        // This component goes with its object, so nothing may touch members after the destruction.
        return;
    }
    cache[go.name()] = engine::Ref<engine::GameObject>(&go);
}
