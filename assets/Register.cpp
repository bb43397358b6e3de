#include "assets/Register.h"

#include "assets/audio/SoundManifest.h"
#include "assets/scenes/SceneTable.h"
#include "assets/templates/TemplateTable.h"

namespace assets {

void RegisterAssets() {
    RegisterSoundManifest();
    RegisterTemplates();
    RegisterScenes();
}

}  // namespace assets
