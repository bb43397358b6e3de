#include "ui/UiObjects.h"

#include "app/Utils.h"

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
}  // namespace uiobjects
