#pragma once
// The one place sounds and music are played: clips by name, cached on first use; one-shots
// on one shared player, each looping sound on a player of its own, music on a persistent
// player; refused while the matching lock is on.
#include <map>
#include <memory>
#include <string>

#include "app/AudioPlayers.h"
#include "app/ManualSingletonMono.h"
#include "app/SoundName.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/time/Routine.h"

class EkAudioManager : public ManualSingletonMono<EkAudioManager> {
  public:
    static constexpr const char* soundPrefab = "Prefabs/Audio/SoundPlayer";
    static constexpr const char* musicPrefab = "Prefabs/Audio/MusicPlayer";

    void Start() override;

    bool PlaySound(SoundName sound, bool playLoop = false, float timeDelay = 0.0f);
    bool PlaySound(const std::string& inName, bool playLoop = false, float timeDelay = 0.0f);
    bool StopSound(SoundName soundName, float delay = 0.0f);
    bool StopSound(const std::string& inName);
    bool PlayMusic(MusicName music, float volume = 1.0f);
    // Not forced and already the current track: nothing restarts, unless the track is no
    // longer playing (paused or stopped), in which case it plays again.
    bool PlayMusic(const std::string& inName, float volume, bool force);
    bool ReplayMusic();
    void StopMusic();
    bool PauseMusic();
    bool MuteSound(bool inIsMute);
    bool MuteMusic(bool inIsMute);
    engine::Routine StopMusicDelay(float _volume);
    void StopAllSound() {}
    void Load() {}
    void LoadSound();
    void LoadMusic();

    using ClipCache = std::map<std::string, std::shared_ptr<const engine::AudioClip>>;
    // The clips LoadSound and LoadMusic found, by name.
    const ClipCache& LoadedSounds() const { return listEffectSound; }
    const ClipCache& LoadedMusic() const { return listMusic; }
    const std::string& CurrentMusicName() const { return curMusicName; }
    MusicPlayerScript* musicPlayer() const { return musicPlayerInterface.get(); }

  private:
    void CheckListener();
    SoundPlayerScript* MakeSoundPlayer();
    // The shared one-shot player, made on first need (and again once it is lost).
    SoundPlayerScript* SharedSoundPlayer();
    MusicPlayerScript* GetMusicPlayerInterface();
    engine::Routine StopSoundLater(std::string name, float delay);

    std::map<std::string, std::shared_ptr<const engine::AudioClip>> listEffectSound;
    engine::Ref<engine::GameObject> soundPlayerObject;
    engine::Ref<SoundPlayerScript> soundPlayerInterface;
    std::map<std::string, engine::Ref<SoundPlayerScript>> loopSoundPlayer;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> listMusic;
    engine::Ref<engine::GameObject> musicPlayerObject;
    engine::Ref<MusicPlayerScript> musicPlayerInterface;
    std::string curMusicName;
    engine::Ref<engine::AudioListener> mListener;
};
