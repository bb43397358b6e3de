/*
 * Fills and drops the whole set of configuration tables, which are static and so shared by all
 * their users. LoadAll reads each table through LoadFileConfig and remembers in isLoaded that the
 * pass was made; UnloadAll undoes both.
 */
#include "data/ZQConfigManager.h"

#include "engine/core/Log.h"

using engine::Log;

engine::Routine ZQConfigManager::LoadAll(std::function<void()> onLoaded, bool forceUnload) {
    Log::Info("Load all config");
    if (isLoaded && !forceUnload) {
        // The callback runs even when there is nothing to load, so a caller can rely on it either
        // way.
        if (onLoaded) onLoaded();
        co_return;
    }
    // LoadFileConfig appends to a table that exists, so a forced reload must start from empty
    // fields.
    if (forceUnload) UnloadAll();
    LoadFileConfig(configLevel, {"Config/ConfigLevel"});
    LoadFileConfig(configMachine, {"Config/ConfigMachine"});
    LoadFileConfig(configPattern, {"Config/ConfigPattern"});
    LoadFileConfig(configString, {"Config/ConfigString"});
    LoadFileConfig(configBooster, {"Config/ConfigBooster"});
    LoadFileConfig(configBoss, {"Config/ConfigBoss"});
    LoadFileConfig(configTutorial, {"Config/ConfigTutorial"});
    LoadFileConfig(configEffect, {"Config/ConfigEffect"});
    LoadFileConfig(configEffectPattern, {"Config/ConfigEffectPattern"});
    if (onLoaded) onLoaded();
    isLoaded = true;
}

void ZQConfigManager::UnloadAll() {
    Log::Info("Unload all configuration!");
    configLevel.reset();
    configMachine.reset();
    configPattern.reset();
    configString.reset();
    configEffectPattern.reset();
    configBooster.reset();
    configBoss.reset();
    configTutorial.reset();
    configEffect.reset();
    // Dropped tables must be read again by the next LoadAll, not stay missing.
    isLoaded = false;
}

std::string ZQConfigManager::ErrorText(const std::exception& e) {
    // typeid on a polymorphic reference gives the type actually thrown, not std::exception.
    return engine::ShortTypeName(typeid(e).name()) + ": " + e.what();
}
