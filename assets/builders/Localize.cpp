/*
 * Ties a label, or the label inside a button, to a text-table id and hands back its argument so
 * calls chain.
 */
#include "assets/builders/Localize.h"

#include "ui/menus/UILocalizeLabel.h"

namespace assets {

engine::Label& Localize(engine::Label& label, int id) {
    label.gameObject().AddComponent<UILocalizeLabel>().id = id;
    return label;
}

engine::Button& Localize(engine::Button& button, int id) {
    // A button with no label inside comes back unchanged.
    if (auto* caption = button.GetComponentInChildren<engine::Label>(true)) Localize(*caption, id);
    return button;
}

}  // namespace assets
