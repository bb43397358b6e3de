#include "assets/scenes/Scenes.h"

namespace assets::scenes {

// The return menu is the title screen: the intro watched from the title, or a level left by
// the HUD's close, comes back to the title's buttons.
void Scene_ComeBackMenu() {
    Scene_Login();
}

}  // namespace assets::scenes
