/*
 * Builds the pre-game popup from the shared dialog pieces and hands the parts that change to
 * UIEnterGameDlg. The mission panel arrives with its own Refs filled, so only its component is
 * stored, and Home and Play forward to the dialog.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// The pre-game dialog: the mode, its objective, the level's target and missions, the booster
// slots, and Home and Play.
void UIEnterGame(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<UIEnterGameDlg>();
    dialog.dialogName = UIPopupName::UIEnterGame;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Classic", {480, 720});
    engine::GameObject& frame = *parts.frame;
    // The frame's title serves as the stage label, so the frame must be made with a text or there
    // is no label to refer to.
    dialog.lblStage = RefTo(*parts.title);
    dialog.lbObjective = RefTo(AddText(frame, "Objective", "", 24, Anchors::Top(100, 100),
                                       engine::TextAnchor::MiddleCenter));
    dialog.missionRequire = RefTo(AddMissionPanel(frame, Anchors::Top(130, 220)));

    AddText(frame, "BoostersCaption", "Boosters", 28, Anchors::Top(40, 372),
            engine::TextAnchor::MiddleCenter, kDialogGold);
    dialog.unactiveBooster = engine::SpriteLibrary::Get("BoosterSlotEmpty");
    dialog.boosterBG = engine::SpriteLibrary::Get("BoosterSlot");
    // The slots are centred 125 below the middle of the 720 frame, so they cover 420 to 550 from
    // its top, between the caption that ends at 412 and the buttons that begin at 594.
    dialog.gridBooster = AddBoosterSlots(frame, -125);

    engine::Ref<UIEnterGameDlg> self = RefTo(dialog);
    AddFootButton(
        frame, "Home", "Home", 180, -110,
        [self] {
            if (self) self->OnGoHome();
        },
        kBackButton);
    AddFootButton(
        frame, "Play", "Play", 200, 100,
        [self] {
            if (self) self->OnPlay();
        },
        kGoButton);
}

}  // namespace assets::popups
