#pragma once
// The sound lock, the music lock and the language, kept in the preference store.
#include <string>

#include "app/Singleton.h"
#include "engine/core/Enum.h"

ENGINE_ENUM(Language, int, English = 0, Vietnamese = 1, Japanese = 2, korea = 3)

class GameSettingManager : public Singleton<GameSettingManager> {
  public:
    static constexpr const char* SoundPrefKey = "LockSound";
    static constexpr const char* MusicdPrefKey = "LockMusic";
    static constexpr const char* LanguagePrefKey = "Language";

    // Rereads the three settings; until then the locks are off and the language English.
    void Init();
    bool LockSound() const { return lockSound; }
    bool LockMusic() const { return lockMusic; }
    void SetLockMusic(bool value) { lockMusic = value; }
    // Taken as stored, without a range check; readers of the language check it.
    ::Language Language() const { return lang; }
    void SetLanguage(::Language value);
    // Turns a lock over and saves it at once.
    void ChangeLockSound();
    void ChangeLockMusic();

  private:
    bool lockSound = false;
    bool lockMusic = false;
    ::Language lang = ::Language::English;
};

class EkLocalizationManager {
  public:
    inline static Language currLang = Language::English;
    static std::string GetString(int id) { return ""; }
};
