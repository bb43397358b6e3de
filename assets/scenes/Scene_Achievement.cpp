/*
 * Fills the achievement scene with the shared Placeholder call and nothing else.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_Achievement() {
    Placeholder();
}

}  // namespace assets::scenes
