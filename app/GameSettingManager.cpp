/*
 * Keeps the settings in memory and mirrors changes to PlayerPrefs, with the locks stored as 0 or
 * 1.
 */
#include "app/GameSettingManager.h"

#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

void GameSettingManager::Init() {
    lockSound = PlayerPrefs::GetInt(SoundPrefKey, 0) != 0;
    lockMusic = PlayerPrefs::GetInt(MusicdPrefKey, 0) != 0;
    lang = static_cast<::Language>(PlayerPrefs::GetInt(LanguagePrefKey, 0));
}

void GameSettingManager::SetLanguage(::Language value) {
    lang = value;
    // Unlike the lock toggles, this sets the preference without calling Save.
    PlayerPrefs::SetInt(LanguagePrefKey, static_cast<int>(value));
}

void GameSettingManager::ChangeLockSound() {
    lockSound = !lockSound;
    PlayerPrefs::SetInt(SoundPrefKey, lockSound ? 1 : 0);
    PlayerPrefs::Save();
}

void GameSettingManager::ChangeLockMusic() {
    lockMusic = !lockMusic;
    PlayerPrefs::SetInt(MusicdPrefKey, lockMusic ? 1 : 0);
    PlayerPrefs::Save();
}
