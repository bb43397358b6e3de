/*
 * Turns a sound or music name into a clip and a player to play it on. A play request checks the
 * lock in GameSettingManager, makes sure there is a listener, gets a player, then takes the clip
 * from the cache or loads it by path and caches it. Players are instantiated from prefabs and held
 * through Refs, so a lost one is made again at the next request that needs it. LoadSound and
 * LoadMusic can fill the same two caches beforehand from the audio folders.
 */
#include "app/EkAudioManager.h"

#include <filesystem>

#include "app/GameSettingManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

using engine::Log;

void EkAudioManager::Start() {
    engine::World::Current().DontDestroyOnLoad(gameObject());
    mListener = engine::Ref<engine::AudioListener>(GetComponent<engine::AudioListener>());
}

// Keeps the listener already held, else adopts one found in the world, else adds one to this
// object. Both play paths call it, since a listener that belongs to a scene can disappear with
// that scene.
void EkAudioManager::CheckListener() {
    if (mListener) return;
    mListener =
        engine::Ref<engine::AudioListener>(engine::FindObjectOfType<engine::AudioListener>());
    if (!mListener)
        mListener =
            engine::Ref<engine::AudioListener>(&gameObject().AddComponent<engine::AudioListener>());
}

// Returns null when the prefab cannot be loaded or carries no SoundPlayerScript, so callers must
// check the result.
SoundPlayerScript* EkAudioManager::MakeSoundPlayer() {
    engine::GameObject* proto = engine::Resources::Load(soundPrefab);
    engine::GameObject* go = proto ? engine::Instantiate(*proto) : nullptr;
    return go ? go->GetComponent<SoundPlayerScript>() : nullptr;
}

bool EkAudioManager::PlaySound(SoundName sound, bool playLoop, float timeDelay) {
    // None is refused here because its name would otherwise be looked up as a clip.
    if (GameSettingManager::Instance().LockSound() || sound == SoundName::None) return false;
    return PlaySound(engine::EnumName(sound), playLoop, timeDelay);
}

SoundPlayerScript* EkAudioManager::SharedSoundPlayer() {
    if (!soundPlayerObject || !soundPlayerInterface) {
        soundPlayerInterface = engine::Ref<SoundPlayerScript>(MakeSoundPlayer());
        soundPlayerObject =
            soundPlayerInterface
                ? engine::Ref<engine::GameObject>(&soundPlayerInterface->gameObject())
                : engine::Ref<engine::GameObject>();
    }
    return soundPlayerInterface.get();
}

bool EkAudioManager::PlaySound(const std::string& inName, bool playLoop, float timeDelay) {
    if (GameSettingManager::Instance().LockSound()) return false;
    CheckListener();
    Log::Info(inName);
    SoundPlayerScript* player = nullptr;
    if (playLoop) {
        // The first request for a name creates an empty slot, which is filled here and refilled
        // once its player is lost. Asking again for the same loop reuses that player instead of
        // adding a second one.
        auto& slot = loopSoundPlayer[inName];
        if (!slot) slot = engine::Ref<SoundPlayerScript>(MakeSoundPlayer());
        player = slot.get();
    } else {
        player = SharedSoundPlayer();
    }
    if (!player) return false;

    std::shared_ptr<const engine::AudioClip> clip;
    if (auto it = listEffectSound.find(inName); it != listEffectSound.end()) {
        // LoadFolder stores whatever Load returned, so an entry may be null. Such a name is
        // refused without another attempt to load it.
        if (!it->second) {
            Log::Info("No Found Sound File");
            return false;
        }
        Log::Info("Call PlaySound");
        clip = it->second;
    } else {
        // "Trailer" becomes "Audio/Sound/Trailer". A failed load is not cached, so the next
        // request tries again.
        const std::string path = "Audio/Sound/" + inName;
        clip = engine::AudioClip::Load(path);
        if (!clip) {
            Log::Error("No Found SOUND File Name!!!" + path);
            return false;
        }
        listEffectSound[inName] = clip;
    }
    // The delay applies to loops only; a one-shot ignores timeDelay.
    if (playLoop)
        player->PlaySoundLoop(clip, timeDelay);
    else
        player->PlaySound(clip);
    return true;
}

bool EkAudioManager::StopSound(SoundName soundName, float delay) {
    if (soundName == SoundName::None) return false;
    const std::string name = engine::EnumName(soundName);
    // A delayed stop returns true as soon as it is scheduled, before anything has stopped.
    if (delay == 0.0f) return StopSound(name);
    StartRoutine(StopSoundLater(name, delay));
    return true;
}

// The name is taken by value because the routine outlives the call that started it; a reference to
// the caller's local string would dangle after the wait.
engine::Routine EkAudioManager::StopSoundLater(std::string name, float delay) {
    co_await engine::WaitForSeconds(delay);
    StopSound(name);
}

bool EkAudioManager::StopSound(const std::string& inName) {
    SoundPlayerScript* player = nullptr;
    if (auto it = loopSoundPlayer.find(inName); it != loopSoundPlayer.end() && it->second) {
        player = it->second.get();
    } else {
        player = SharedSoundPlayer();
    }
    auto cached = listEffectSound.find(inName);
    // A sound played through this manager has its clip cached, so for an uncached name there is
    // nothing to stop.
    if (cached == listEffectSound.end()) return true;
    if (cached->second && player) {
        Log::Warning(cached->second->name());
        player->StopSound(inName);
    }
    return true;
}

bool EkAudioManager::PlayMusic(MusicName music, float volume) {
    return PlayMusic(engine::EnumName(music), volume, false);
}

bool EkAudioManager::PlayMusic(const std::string& inName, float volume, bool force) {
    if (!force && curMusicName == inName) {
        // The current track was asked for again. The first design left it paused after a
        // level ended, so a replayed level ran silent: play it again when it has stopped.
        if (musicPlayerInterface && !musicPlayerInterface->IsPlaying() &&
            !GameSettingManager::Instance().LockMusic())
            return PlayMusic(inName, volume, true);
        return true;
    }
    // The name is stored before the lock check, so a track asked for while music is locked is
    // remembered and ReplayMusic can start it after unlocking.
    curMusicName = inName;
    if (GameSettingManager::Instance().LockMusic()) return false;
    Log::Info("PlayMusic " + inName);
    CheckListener();
    MusicPlayerScript* player = GetMusicPlayerInterface();
    if (!player) return false;
    std::shared_ptr<const engine::AudioClip> clip;
    if (auto it = listMusic.find(inName); it != listMusic.end()) {
        if (!it->second) {
            Log::Info("No Found Music File");
            return false;
        }
        clip = it->second;
    } else {
        const std::string path = "Audio/Music/" + inName;
        // An empty name, as when ReplayMusic runs before any track was chosen, would give the bare
        // folder path, so it counts as not found.
        clip = inName.empty() ? nullptr : engine::AudioClip::Load(path);
        if (!clip) {
            Log::Error("No Found Music File Name!!!" + path);
            return false;
        }
        listMusic[inName] = clip;
    }
    // Volume comes first so that the track does not start at the level left by an earlier one.
    player->Volume(volume);
    player->PlaySound(clip);
    return true;
}

MusicPlayerScript* EkAudioManager::GetMusicPlayerInterface() {
    if (musicPlayerObject && musicPlayerInterface) return musicPlayerInterface.get();
    Log::Info("GetMusicPlayerInterface");
    engine::GameObject* proto = engine::Resources::Load(musicPrefab);
    engine::GameObject* go = proto ? engine::Instantiate(*proto) : nullptr;
    musicPlayerObject = engine::Ref<engine::GameObject>(go);
    musicPlayerInterface =
        engine::Ref<MusicPlayerScript>(go ? go->GetComponent<MusicPlayerScript>() : nullptr);
    return musicPlayerInterface.get();
}

bool EkAudioManager::ReplayMusic() {
    // Forced, since the stored name equals itself and an unforced call would leave a playing track
    // alone. The volume goes back to 1.
    return PlayMusic(curMusicName, 1.0f, true);
}

void EkAudioManager::StopMusic() {
    if (MusicPlayerScript* p = GetMusicPlayerInterface()) p->Stop();
}

bool EkAudioManager::PauseMusic() {
    if (musicPlayerInterface) musicPlayerInterface->PauseSound();
    return false;
}

bool EkAudioManager::MuteSound(bool inIsMute) {
    if (SoundPlayerScript* player = SharedSoundPlayer()) player->Mute(inIsMute);
    return false;
}

bool EkAudioManager::MuteMusic(bool inIsMute) {
    if (musicPlayerInterface) musicPlayerInterface->Mute(inIsMute);
    return false;
}

engine::Routine EkAudioManager::StopMusicDelay(float _volume) {
    co_await engine::WaitForSeconds(0.05);
    const float volume = _volume - 0.05f;
    // Fetched after the wait, because the player may be lost during it.
    MusicPlayerScript* player = musicPlayerInterface.get();
    if (!player) co_return;
    if (volume < 0.0f) {
        player->Stop();
        // Restores full volume after the stop, so the source is not left at the last faint level
        // of the fade.
        player->Volume(1.0f);
        co_return;
    }
    player->Volume(volume);
    StartRoutine(StopMusicDelay(volume));
}

namespace {
// Fills a cache from the audio files under the resource root's Audio/<folder>: the folder
// the clips are then loaded from, so every file listed is the file played.
void LoadFolder(const char* folder, std::initializer_list<const char*> extensions,
                std::map<std::string, std::shared_ptr<const engine::AudioClip>>& cache,
                bool logEach) {
    namespace fs = std::filesystem;
    const fs::path resources = engine::Paths::ResourceRoot();
    const fs::path root = resources / "Audio" / folder;
    std::error_code ec;
    // A missing folder leaves the cache as it is; with the error code this test returns false
    // instead of throwing.
    if (!fs::is_directory(root, ec)) return;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        if (!entry.is_regular_file()) continue;
        // The extension includes its dot and is compared case-sensitively, so ".MP3" does not
        // match ".mp3".
        const std::string ext = entry.path().extension().string();
        bool wanted = false;
        for (const char* e : extensions)
            wanted = wanted || ext == e;
        if (!wanted) continue;
        // The resource path is the part after "Resources/", without its extension.
        const fs::path rel = fs::relative(entry.path(), resources, ec);
        const std::string resource = (rel.parent_path() / rel.stem()).generic_string();
        std::string key = entry.path().stem().string();
        const std::string parent = entry.path().parent_path().filename().string();
        // Only the direct parent folder goes into the key: Audio/Sound/Click.ogg gives "Click",
        // Audio/Sound/UI/Click.ogg gives "UI_Click". Files that end up with the same key overwrite
        // each other, and the last one visited stays.
        if (parent != folder) key = parent + "_" + key;
        if (logEach) Log::Info("LoadSound_" + key);
        cache[key] = engine::AudioClip::Load(resource);
        if (logEach) Log::Error(resource);
    }
}
}  // namespace

void EkAudioManager::LoadSound() {
    LoadFolder("Sound", {".mp3", ".wav", ".ogg"}, listEffectSound, true);
}

void EkAudioManager::LoadMusic() {
    LoadFolder("Music", {".ogg", ".mp3"}, listMusic, false);
}
