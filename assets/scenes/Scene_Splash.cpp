#include "app/ZQSystem.h"
#include "assets/builders/Builders.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/BootObjects.h"
#include "online/services/FirebaseManager.h"

namespace assets::scenes {

// The boot scene: the boot component takes the game through the overlay to the title. The
// Firebase manager lives here only: analytics reach it until the boot scene is left.
void Scene_Splash() {
    PlaceBootObjects();
    AddObject("System").AddComponent<ZQSystem>();
    AddObject("FirebaseManager").AddComponent<FirebaseManager>();
    AddMainCamera();
}

}  // namespace assets::scenes
