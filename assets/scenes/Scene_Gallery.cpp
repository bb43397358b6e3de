/*
 * Builds the gallery scene, which holds just the shared guard and camera.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_Gallery() {
    Placeholder();
}

}  // namespace assets::scenes
