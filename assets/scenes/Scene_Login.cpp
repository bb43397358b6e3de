#include "assets/builders/Builders.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/BootObjects.h"

namespace assets::scenes {

// The title scene; a scene opened on its own comes back here, so it can boot too.
void Scene_Login() {
    PlaceBootObjects();
    AddMainCamera();
}

}  // namespace assets::scenes
