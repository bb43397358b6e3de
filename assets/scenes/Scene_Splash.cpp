#include "app/ZQSystem.h"
#include "assets/builders/Builders.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/BootObjects.h"

namespace assets::scenes {

// The boot scene: the boot component takes the game through the overlay to the title.
void Scene_Splash() {
    PlaceBootObjects();
    AddObject("System").AddComponent<ZQSystem>();
    AddMainCamera();
}

}  // namespace assets::scenes
