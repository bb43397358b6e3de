#include "app/ZQScenes.h"
#include "assets/builders/Builders.h"
#include "assets/scenes/Scenes.h"
#include "ui/MainSceneUI.h"

namespace assets::scenes {

// The main menu: its bars and the popups it opens.
void Scene_MainMenu() {
    Placeholder();
    AddPopupCanvas(ZQScenes::Map).AddComponent<MainSceneUI>();
}

}  // namespace assets::scenes
