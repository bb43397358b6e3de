#pragma once
// Sounds of the HUD and its popups: nothing when the scene has no audio manager.
#include "app/EkAudioManager.h"

namespace hud {
inline void PlaySound(SoundName sound) {
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->PlaySound(sound);
}
inline void StopSound(SoundName sound) {
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->StopSound(sound, 0.0f);
}
}  // namespace hud
