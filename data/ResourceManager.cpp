/*
 * Builds the registry of templates by walking the config table once, loading each new name's path
 * under "Game/" and giving the template the record's name. A path that fails is logged and passed
 * over.
 */
#include "data/ResourceManager.h"

#include "data/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

void ResourceManager::LoadPrefabs() {
    dicPrefabs.clear();
    const auto& table = ConfigManager::configObjectPrefab;
    if (!table) {
        engine::Log::Warning("LoadPrefabs: the object template table is not loaded");
        return;
    }
    for (const auto& record : table->records()) {
        // Only loaded names are in the registry, so a later record can still supply a name whose
        // earlier path failed.
        if (!record || dicPrefabs.count(record->name)) continue;
        const std::string path = "Game/" + record->prefabPath;
        engine::GameObject* prefab =
            engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
        if (!prefab) {
            engine::Log::Warning("Can not load: " + path);
            continue;
        }
        prefab->SetName(record->name);
        dicPrefabs[record->name] = engine::Ref<engine::GameObject>(prefab);
        engine::Log::Info("Load OK: " + path);
    }
}
