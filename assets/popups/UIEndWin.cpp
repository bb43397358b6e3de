/*
 * Builds the popup that shows the result of a completed level. AddTallyLine makes one line of the
 * tally, returns its number label for the dialog to keep and adds the line's stamp effect to the
 * dialog's list. UIEndWin calls it for the score, the bonus and the total, then adds the buttons
 * that forward to the dialog.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/popups/UIPopupEffect.h"
#include "ui/tween/UIObjectShowEffect.h"

namespace assets::popups {
namespace {

// One line of the tally: a caption on the left, its number on the right; the line stamps in.
engine::Label& AddTallyLine(engine::GameObject& frame, UIEndWinDlg& dialog, std::string name,
                            std::string caption, float top, int fontSize) {
    auto& line = AddUiNode(frame, name, Anchors::Top(70, top));
    AddText(line, "Caption", std::move(caption), fontSize,
            Anchors::At({0, 0.5f}, {280, 60}, {40, 0}), engine::TextAnchor::MiddleLeft);
    auto& value = AddText(line, "Value", "0", fontSize, Anchors::At({1, 0.5f}, {140, 60}, {-40, 0}),
                          engine::TextAnchor::MiddleRight, kDialogGold);
    auto& stamp = line.AddComponent<UIObjectShowEffect>();
    stamp.effect = ObjectShowEffect::Stamp;
    stamp.duration = 0.25f;
    // The effects are appended in the order of the calls, so showEffect holds Score, Bonus, Total;
    // moving a call moves its entry too.
    dialog.showEffect.push_back(RefTo(stamp));
    return value;
}

}  // namespace

// The end of a level: the result, the score, the combo bonus and the total, then Replay,
// Next and Continue.
void UIEndWin(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<UIEndWinDlg>();
    dialog.dialogName = UIPopupName::UIEndWin;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Level complete!", {480, 620});
    engine::GameObject& frame = *parts.frame;
    // parts.title is not null here, since the frame was made with a title text.
    dialog.title = RefTo(*parts.title);
    dialog.levelRw = RefTo(AddTallyLine(frame, dialog, "Score", "Score", 120, 34));
    dialog.levelBouns = RefTo(AddTallyLine(frame, dialog, "Bonus", "Combo bonus", 200, 34));
    dialog.total = RefTo(AddTallyLine(frame, dialog, "Total", "Total", 290, 42));
    engine::Ref<UIEndWinDlg> self = RefTo(dialog);
    // Replay and Next stand 140 above the foot, clear of Continue, which ends at 28 + 96 = 124.
    // Together the two span -210 to 210, the same 420 as Continue.
    AddFootButton(
        frame, "Replay", "Replay", 200, -110,
        [self] {
            if (self) self->OnReplayClick();
        },
        kPlainButton, 140);
    AddFootButton(
        frame, "Next", "Next", 200, 110,
        [self] {
            if (self) self->OnNextLevelClick();
        },
        kPlainButton, 140);
    AddFootButton(
        frame, "Continue", "Continue", 420, 0,
        [self] {
            if (self) self->OnContinueClick();
        },
        kGoButton, 28);
}

}  // namespace assets::popups
