#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_LevelEditor() {
    Placeholder();
}

}  // namespace assets::scenes
