/*
 * Builds the inbox scene out of the shared guard and camera alone.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_Inbox() {
    Placeholder();
}

}  // namespace assets::scenes
