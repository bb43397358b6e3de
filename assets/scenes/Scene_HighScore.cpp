/*
 * Builds the high score scene with only the shared guard and camera.
 */
#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_HighScore() {
    Placeholder();
}

}  // namespace assets::scenes
