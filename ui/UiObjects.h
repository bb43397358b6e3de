#pragma once
// The shared object helpers the UI calls, reachable from files that also draw UI texts (the
// helpers' own header brings in the engine's text rules, whose class name clashes with the
// UI text's).
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace uiobjects {
// An instance of the template at `path` under `parent`, at its origin; null when none.
engine::GameObject* LoadGameObject(engine::Transform* parent, std::string_view path);
engine::GameObject* LoadGameObject(engine::Transform* parent, const engine::GameObject* prefab);
void ClearAllChild(engine::GameObject& obj);
void DestroyAllChild(engine::Transform& t);
// The profile's inventory change; false when there is no profile or it refuses.
bool AddToInventory(const std::string& id, int count);
}  // namespace uiobjects
