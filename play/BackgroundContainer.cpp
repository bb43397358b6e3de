/*
 * Puts a numbered background template under the container and ties a background's ambient sound to
 * its life: Start plays it and OnDisable stops it.
 */
#include "play/BackgroundContainer.h"

#include <string>
#include <vector>

#include "app/EkAudioManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

void BackgroundContainer::LoadBg(Background number) {
    const std::string path =
        "Game/Background/BackGround_" + std::to_string(static_cast<int>(number));
    // Collected first, so that Destroy cannot disturb the walk over children().
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : transform().children())
        old.push_back(&child->gameObject());
    for (engine::GameObject* go : old)
        engine::Object::Destroy(go);
    const engine::GameObject* prefab = engine::Resources::Load(path);
    // The old background has already been given up here, so a missing template leaves the
    // container without one.
    if (!prefab) {
        engine::Log::Info("No background at " + path);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, &transform());
    if (!copy) return;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({1.45f, 1.45f, 1});
}

void BackgroundHandler::Start() {
    if (sound == SoundName::None) return;
    if (auto audio = EkAudioManager::Instance()) audio->PlaySound(sound, true, 10.0f);
}

void BackgroundHandler::OnDisable() {
    // Checked before Instance() so that stopping a sound uses a manager that already exists.
    if (sound == SoundName::None || !EkAudioManager::IsInstanceValid()) return;
    EkAudioManager::Instance()->StopSound(sound, 0.0f);
}
