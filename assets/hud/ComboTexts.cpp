#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIComboEffect.h"

namespace assets::hud {

// The combo and lightning-bonus captions; the touch controller moves the node to the last
// slice.
void AddComboTexts(engine::GameObject& canvas, GameUIHandler& hud) {
    auto& node = AddUiNode(canvas, "LargeCombo", Anchors::Center({10, 10}));
    auto& combo = node.AddComponent<UIComboEffect>();
    combo.canvas = RefTo(dynamic_cast<engine::RectTransform&>(canvas.transform()));
    if (engine::GameObject* text = AddFromTemplate(kComboText, &node, "ComboText")) {
        text->SetActive(false);
        combo.curObj = engine::Ref<engine::GameObject>(text);
    }
    hud.largeCombo = RefTo(combo);
}

}  // namespace assets::hud
