/*
 * Builds the shop scene, holding only the shared guard and camera.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_Shop() {
    Placeholder();
}

}  // namespace assets::scenes
