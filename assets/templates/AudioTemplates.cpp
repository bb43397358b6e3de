/*
 * Registers two templates, one for sounds and one for music, each pairing an AudioSource with its
 * player script.
 */
#include "assets/templates/AudioTemplates.h"

#include "app/AudioPlayers.h"
#include "app/EkAudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"

namespace assets {

void RegisterAudioTemplates() {
    engine::Resources::RegisterTemplate(EkAudioManager::soundPrefab, [](engine::GameObject& root) {
        auto& source = root.AddComponent<engine::AudioSource>();
        // Off, so that an instance does not start by itself when it appears.
        source.playOnAwake = false;
        root.AddComponent<SoundPlayerScript>();
    });
    engine::Resources::RegisterTemplate(EkAudioManager::musicPrefab, [](engine::GameObject& root) {
        auto& source = root.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        // Only music gets a set volume; sounds keep the AudioSource default.
        source.volume = 0.8f;
        root.AddComponent<MusicPlayerScript>();
    });
}

}  // namespace assets
