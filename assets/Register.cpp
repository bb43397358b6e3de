#include "assets/Register.h"

#include "assets/audio/SoundManifest.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/AudioTemplates.h"

namespace assets {

void RegisterAssets() {
    RegisterSoundManifest();
    RegisterAudioTemplates();
    RegisterScenes();
}

}  // namespace assets
