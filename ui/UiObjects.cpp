/*
 * Forwards object loading and clearing to Utils, and inventory additions to the profile manager,
 * behind plain functions.
 */
#include "ui/UiObjects.h"

#include "app/Utils.h"
#include "data/ProfileManager.h"

namespace uiobjects {
engine::GameObject* LoadGameObject(engine::Transform* parent, std::string_view path) {
    return Utils::LoadGameObject(parent, path);
}
engine::GameObject* LoadGameObject(engine::Transform* parent, const engine::GameObject* prefab) {
    return Utils::LoadGameObject(parent, prefab);
}
void ClearAllChild(engine::GameObject& obj) {
    Utils::ClearAllChild(obj);
}
void DestroyAllChild(engine::Transform& t) {
    Utils::DestroyAllChild(t);
}
// Returns false without adding anything when there is no profile manager; otherwise the result is
// the manager's own.
bool AddToInventory(const std::string& id, int count) {
    return ProfileManager::IsInstanceValid() &&
           ProfileManager::Instance()->AddToInventory(id, count);
}
}  // namespace uiobjects
