#include "world/bottles/InBottleObject.h"

#include "app/EkAudioManager.h"
#include "app/Utils.h"
#include "data/ObjectPoolManager.h"

void InBottleObject::init(const std::string& _id, const engine::Vector3& pos, int _score,
                          BottleType _bType) {
    id = _id;
    bType = _bType;
    score = _score;
    transform().SetLocalPosition(pos);
    gameObject().SetLayer(13);
    if (sounds.empty() || !EkAudioManager::IsInstanceValid()) return;
    const SoundName s = sounds.size() == 1
                            ? sounds.front()
                            : sounds[static_cast<std::size_t>(
                                  Utils::rand().Next(static_cast<int>(sounds.size())))];
    EkAudioManager::Instance()->PlaySound(s);
}

void InBottleObject::OnDespawn() { ObjectPoolManager::RemoveView(&gameObject()); }

void InBottleObject::Update() {
    if (!Utils::checkInAreaLinit(gameObject())) OnDespawn();
}
