#include "assets/Register.h"

#include "assets/art/Art.h"
#include "assets/audio/SoundManifest.h"
#include "assets/scenes/SceneTable.h"
#include "assets/templates/TemplateTable.h"
#include "engine/render/Renderer.h"

namespace assets {

void RegisterAssets() {
    // The project's sorting layers: machines, their labels and the blade trail draw over the
    // field's Default layer.
    engine::SortingLayer::SetLayers({"Default", "Ingame"});
    RegisterSoundManifest();
    RegisterArt();
    RegisterTemplates();
    RegisterScenes();
}

}  // namespace assets
