/*
 * Builds the popup for a lost level, whose two buttons pass the player's answer to the dialog
 * component on the root.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "ui/dialogs/UIEndLose.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// Level lost: play it again, or back to the menu.
void UIEndLose(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIEndLose>();
    dialog.dialogName = UIPopupName::UIEndLose;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Level failed", {460, 380});
    AddText(*parts.frame, "Question", "Play this level again?", 32, Anchors::Top(60, 120));
    engine::Ref<::UIEndLose> self = RefTo(dialog);
    // At 190 wide and 105 off the centre, No covers -200 to -10 and Yes 10 to 200, which leaves 20
    // between them and 30 to each side of the 460 frame.
    AddFootButton(
        *parts.frame, "No", "No", 190, -105,
        [self] {
            if (self) self->OnNoClick();
        },
        kBackButton);
    AddFootButton(
        *parts.frame, "Yes", "Yes", 190, 105,
        [self] {
            if (self) self->OnYesClick();
        },
        kGoButton);
}

}  // namespace assets::popups
