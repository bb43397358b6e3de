#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UISkipBottle.h"

namespace assets::hud {

// The first skipped-bottle marker; the HUD copies it when two are needed at once.
void AddSkipMarkers(engine::GameObject& canvas, GameUIHandler& hud) {
    auto& holder = AddUiNode(canvas, "SkipMarkers");
    if (engine::GameObject* marker = AddFromTemplate(kSkipMarker, &holder, "OutCheck"))
        hud.outCheck = RefTo(*marker->GetComponent<UISkipBottle>());
}

}  // namespace assets::hud
