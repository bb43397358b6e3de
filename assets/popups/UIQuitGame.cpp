/*
 * Builds the leave-level question on the given root: the dialog component with its side-move
 * effect, a frame with one line of text, and two foot buttons. Their callbacks call the dialog's
 * handlers through a reference that is tested first.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "ui/dialogs/UIQuitGame.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// Leave the level? Continue or quit to the main menu.
void UIQuitGame(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIQuitGame>();
    dialog.dialogName = UIPopupName::UIQuitGame;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Quit?", {460, 360});
    AddText(*parts.frame, "Question", "Leave this level?", 32, Anchors::Top(60, 110));
    engine::Ref<::UIQuitGame> self = RefTo(dialog);
    // The buttons are 190 wide with offsets 210 apart, so 20 stays free between them.
    AddFootButton(
        *parts.frame, "Continue", "Play on", 190, -105,
        [self] {
            if (self) self->ContinuteGame();
        },
        kGoButton);
    AddFootButton(
        *parts.frame, "Quit", "Quit", 190, 105,
        [self] {
            if (self) self->OnQuitClick();
        },
        kBackButton);
}

}  // namespace assets::popups
