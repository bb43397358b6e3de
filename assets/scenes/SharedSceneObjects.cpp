/*
 * Holds the pieces several scenes share: the guard, the popup canvas and the minimal scene made of
 * guard and camera.
 */
#include "app/ZQSystem.h"
#include "assets/builders/Builders.h"
#include "assets/popups/PopupTable.h"
#include "assets/popups/Popups.h"
#include "assets/scenes/SceneTable.h"
#include "assets/scenes/Scenes.h"
#include "ui/UIPopupManager.h"

namespace assets::scenes {

void AddGuard() {
    AddObject("AutoSplash").AddComponent<ZQAutoSplash>();
}

engine::GameObject& AddPopupCanvas(std::string_view scene) {
    engine::GameObject& canvas = AddCanvas("Canvas", 10).gameObject();
    canvas.AddComponent<UIPopupManager>();
    popups::AddPopupBackground(canvas);
    // The manager and the background are already on the canvas when the popups listed for the
    // scene are placed.
    PlacePopups(canvas, ScenePopups(scene));
    return canvas;
}

void Placeholder() {
    AddGuard();
    AddMainCamera();
}

}  // namespace assets::scenes
