/*
 * Builds the online scene with nothing but the shared guard and camera.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_Online() {
    Placeholder();
}

}  // namespace assets::scenes
