/*
 * Builds the retry dialog on the given root and wires it up. The level number, mission panel,
 * booster pictures and booster slots are stored in the dialog component so that it can fill them
 * in; the number set here is a starting value. Home and Retry call back into the dialog through a
 * tested reference.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/dialogs/UIRetry.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// Try again: the level, its target and missions, the boosters, and Home and Retry.
void UIRetry(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIRetry>();
    dialog.dialogName = UIPopupName::UIRetry;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Try again", {480, 680});
    engine::GameObject& frame = *parts.frame;
    auto& stage = AddUiNode(frame, "Stage", Anchors::Top(60, 100));
    // Right-aligned, while the number beside it is left-aligned: the two meet near the middle, and
    // a longer number grows to the right without moving the caption.
    AddText(stage, "Caption", "Level", 34, Anchors::At({0.5f, 0.5f}, {140, 60}, {-62, 0}),
            engine::TextAnchor::MiddleRight);
    dialog.lblStage =
        RefTo(AddText(stage, "Number", "1", 40, Anchors::At({0.5f, 0.5f}, {100, 60}, {70, 0}),
                      engine::TextAnchor::MiddleLeft, kDialogGold));
    dialog.missionRequire = RefTo(AddMissionPanel(frame, Anchors::Top(130, 180)));
    // Fetched by name; this function does not register them itself, unlike the switch pictures in
    // the pause and settings dialogs.
    dialog.unactiveBooster = engine::SpriteLibrary::Get("BoosterSlotEmpty");
    dialog.boosterBG = engine::SpriteLibrary::Get("BoosterSlot");
    dialog.gridBooster = AddBoosterSlots(frame, -60);
    engine::Ref<::UIRetry> self = RefTo(dialog);
    AddFootButton(
        frame, "Home", "Home", 180, -110,
        [self] {
            if (self) self->OnGoHome();
        },
        kBackButton);
    AddFootButton(
        frame, "Retry", "Retry", 200, 100,
        [self] {
            if (self) self->OnClickRetry();
        },
        kGoButton);
}

}  // namespace assets::popups
