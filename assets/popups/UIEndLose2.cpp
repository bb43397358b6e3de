/*
 * Builds the popup that offers to continue a lost level for coins. AddRecap makes the panel of
 * what is missing and fills the Refs of its UIMissionLost; UIEndLose2 sets that panel between the
 * gain line and the bonus block and gives the dialog Refs to the parts it works with. No and Yes
 * do nothing themselves but call the dialog's handlers.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/dialogs/UIEndLose2.h"
#include "ui/dialogs/UIMissionLost.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {
namespace {

// What is still missing: the points to the target (or its check) and the open missions.
UIMissionLost& AddRecap(engine::GameObject& frame) {
    auto& panel = AddRoundedPanel(frame, "Recap", kDialogInset, Anchors::Top(120, 200));
    auto& recap = panel.gameObject().AddComponent<UIMissionLost>();
    auto& score =
        AddUiNode(panel.gameObject(), "ScoreItem", Anchors::At({0, 0.5f}, {150, 100}, {10, 0}));
    AddText(score, "Caption", "Missing", 24, Anchors::Top(30, 4), engine::TextAnchor::MiddleCenter,
            kDialogGold);
    AddText(score, "Score", "0", 36, Anchors::Bottom(60, 4));
    // The check covers heights 10 to 58 of the score item, within the 4 to 64 of the number, so
    // the two share one place.
    auto& check = AddPanel(score, "ScoreCheck", engine::Color(0.3f, 0.85f, 0.35f, 1),
                           Anchors::At({0.5f, 0}, {48, 48}, {0, 10}));
    check.SetSprite("CheckMark");
    // scoreItem holds the caption, the number and the check, while scoreCheck is the check alone;
    // deactivating the item takes the check with it.
    recap.scoreItem = RefTo(score);
    recap.scoreCheck = RefTo(check.gameObject());
    auto& row = AddUiNode(panel.gameObject(), "Grid", Anchors::At({1, 0.5f}, {260, 100}, {-10, 0}));
    row.AddComponent<engine::HorizontalLayoutGroup>().spacing = 8;
    recap.grid = RefTo(row.transform());
    // The inactive item hangs under the panel, not the grid, so it takes no place in the row.
    if (auto* item = AddFromTemplate(kMissionItem, &panel.gameObject(), "MissionTemplate")) {
        item->SetActive(false);
        recap.requireItem = RefTo(*item);
    }
    return recap;
}

}  // namespace

// The continue offer: the price in coins, what a continue gives, what is missing, the bonus
// boosters from the second loss on, and No and Yes.
void UIEndLose2(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIEndLose2>();
    dialog.dialogName = UIPopupName::UIEndLose2;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Continue?", {480, 700});
    engine::GameObject& frame = *parts.frame;
    // Measured from the frame's top, the gain line covers 110 to 170, the recap 200 to 320 and the
    // bonus 340 to 490. The buttons reach 30 + 96 = 126 up from the foot, which is 574 from the
    // top of the 700 frame.
    dialog.liveNoti = RefTo(AddText(frame, "Gain", "Add 15s", 36, Anchors::Top(60, 110)));
    dialog.missionRequire = RefTo(AddRecap(frame));
    auto& bonus = AddUiNode(frame, "Bonus", Anchors::Top(150, 340));
    AddText(bonus, "Caption", "Bonus", 28, Anchors::Top(36, 0), engine::TextAnchor::MiddleCenter,
            kDialogGold);
    auto& grid = AddUiNode(bonus, "Grid", Anchors::At({0.5f, 0}, {280, 100}, {0, 4}));
    auto& layout = grid.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // bonus is the whole block with its caption and bonusGrid only the row inside it, which is
    // left empty here.
    dialog.bonus = RefTo(bonus);
    dialog.bonusGrid = RefTo(grid.transform());

    engine::Ref<::UIEndLose2> self = RefTo(dialog);
    AddFootButton(
        frame, "No", "No", 180, -110,
        [self] {
            if (self) self->OnNoClick();
        },
        kBackButton);
    auto& yes = AddFootButton(
        frame, "Yes", "", 200, 100,
        [self] {
            if (self) self->OnYesClick();
        },
        kGoButton);
    AddImage(yes.gameObject(), "Coin", "Coin", Anchors::At({0, 0.5f}, {48, 48}, {24, 0}));
    dialog.priceTxt = RefTo(
        AddText(yes.gameObject(), "Price", "9", 40, Anchors::At({1, 0.5f}, {110, 80}, {-20, 0})));
}

}  // namespace assets::popups
