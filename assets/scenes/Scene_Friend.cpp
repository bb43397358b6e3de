/*
 * Builds the friend scene from the shared guard and camera alone.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_Friend() {
    Placeholder();
}

}  // namespace assets::scenes
