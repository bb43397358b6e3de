/*
 * Sets up an object as it leaves its bottle and hands it back to the pool once it is outside the
 * play area.
 */
#include "world/bottles/InBottleObject.h"

#include "app/EkAudioManager.h"
#include "app/Utils.h"
#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"

void InBottleObject::init(const std::string& _id, const engine::Vector3& pos, int _score,
                          BottleType _bType) {
    id = _id;
    bType = _bType;
    score = _score;
    transform().SetLocalPosition(pos);
    gameObject().SetLayer(kLayer);
    // An object without sounds is already fully set up here and just stays silent.
    if (sounds.empty()) return;
    const SoundName s =
        sounds.size() == 1
            ? sounds.front()
            : sounds[static_cast<std::size_t>(Utils::rand().Next(static_cast<int>(sounds.size())))];
    if (auto audio = EkAudioManager::Instance()) audio->PlaySound(s, false, 0);
}

void InBottleObject::Update() {
    // Goes through the virtual OnDespawn, so a derived object can add its own clean-up.
    if (!Utils::checkInAreaLinit(gameObject())) OnDespawn();
}

void InBottleObject::OnDespawn() {
    engine::Log::Warning("Despam Nef");
    ObjectPoolManager::RemoveView(&gameObject());
}
