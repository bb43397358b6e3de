#pragma once
// The registry of named object templates, filled from the object-template table.
#include <map>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

class ResourceManager : public Singleton<ResourceManager> {
  public:
    std::map<std::string, engine::Ref<engine::GameObject>> dicPrefabs;

    // Replaces the registry with the table's templates, in table order; a name seen before
    // is skipped. Without the table loaded it logs and leaves the registry empty.
    void LoadPrefabs();
};
