/*
 * Builds the goals popup, which adds no buttons: the dialog gets a centred grid and an item
 * template to fill it from.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/dialogs/UIMission.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// The level's goals before play: the score target and the missions in a row.
void UIMission(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIMission>();
    dialog.dialogName = UIPopupName::UIMission;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Goals", {480, 300});
    auto& row = AddUiNode(*parts.frame, "Grid", Anchors::Center({440, 100}, {0, -40}));
    auto& grid = row.AddComponent<engine::GridLayoutGroup>();
    // Three cells take 3 * 110 + 2 * 10 = 350 of the row's 440; a fourth would need 470.
    grid.cellSize = {110, 80};
    grid.spacing = {10, 10};
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    dialog.grid = RefTo(grid);
    // The inactive item hangs under the frame, outside the grid, so it takes up no cell.
    if (auto* item = AddFromTemplate(kMissionItem, parts.frame, "MissionTemplate")) {
        item->SetActive(false);
        dialog.prf = RefTo(*item);
    }
}

}  // namespace assets::popups
