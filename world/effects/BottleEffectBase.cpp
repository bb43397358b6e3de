/*
 * Plays the crash visual at this object's world position and the first crash sound; an empty name
 * or list skips its part.
 */
#include "world/effects/BottleEffectBase.h"

#include "app/EkAudioManager.h"
#include "data/ObjectPoolManager.h"

void BottleEffectBase::OnCrash(const std::any&) {
    if (!effectCrash.empty())
        ObjectPoolManager::InstanceView("Game/GraphicEffect/" + effectCrash,
                                        transform().position());
    if (!soundsWhenCrash.empty())
        if (auto audio = EkAudioManager::Instance()) audio->PlaySound(soundsWhenCrash.front());
}
