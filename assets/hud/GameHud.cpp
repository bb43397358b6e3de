#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "ui/hud/GameUIHandler.h"

namespace assets::hud {

GameUIHandler& AddGameHud() {
    auto& canvas = AddCanvas("HudCanvas", 5).gameObject();
    auto& hud = canvas.AddComponent<GameUIHandler>();
    if (engine::Camera* cam = engine::Camera::main()) hud.uiCam = RefTo(*cam);
    // Back to front: what the field shows through, the bars, then what flies over them.
    AddOverlays(canvas, hud);
    AddSkipMarkers(canvas, hud);
    AddTopBar(canvas, hud);
    AddMissionRow(canvas, hud);
    AddBottomBar(canvas, hud);
    AddBanners(canvas, hud);
    AddComboTexts(canvas, hud);
    AddItemVisuals(canvas, hud);
    return hud;
}

}  // namespace assets::hud
