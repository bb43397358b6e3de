#include "assets/scenes/Scenes.h"

namespace assets::scenes {

void Scene_ComeBackMenu() {
    Placeholder();
}

}  // namespace assets::scenes
