/*
 * Builds the booster purchase popup and fills the Refs through which the dialog component reaches
 * its labels and icon. The two buttons only forward to CloseDialog and BuyBooster, so the purchase
 * itself is the component's work.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/dialogs/UIBuyBooster.h"
#include "ui/hud/UIRequireItem.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// A booster pack: its name, icon with the pack size, description and price; Back and Buy.
void UIBuyBooster(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIBuyBooster>();
    dialog.dialogName = UIPopupName::UIBuyBooster;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "", {460, 560});
    engine::GameObject& frame = *parts.frame;
    dialog.nameLbl = RefTo(AddText(frame, "Name", "", 40, Anchors::Top(70, 24),
                                   engine::TextAnchor::MiddleCenter, kDialogGold));
    if (auto* icon = AddFromTemplate(kMissionItem, &frame, "Icon")) {
        auto& rect = PlaceRect(*icon, Anchors::At({0.5f, 1}, {110, 80}, {0, -110}));
        // The 110 by 80 item is scaled by 1.5, so it shows at 165 by 120 while its rect keeps the
        // smaller size.
        rect.SetLocalScale({1.5f, 1.5f, 1});
        // The template must carry a UIRequireItem on its top object, as the result is dereferenced
        // directly.
        dialog.itemIcon = RefTo(*icon->GetComponent<UIRequireItem>());
    }
    dialog.des = RefTo(AddText(frame, "Description", "", 28, Anchors::Top(110, 240)));
    // The click handlers keep a copy of this Ref and test it on each click, so a click does
    // nothing once it is empty.
    engine::Ref<::UIBuyBooster> self = RefTo(dialog);
    AddFootButton(
        frame, "Back", "Back", 170, -110,
        [self] {
            if (self) self->CloseDialog();
        },
        kBackButton);
    auto& buy = AddFootButton(
        frame, "Buy", "", 210, 95,
        [self] {
            if (self) self->BuyBooster();
        },
        kGoButton);
    AddImage(buy.gameObject(), "Coin", "Coin", Anchors::At({0, 0.5f}, {48, 48}, {24, 0}));
    dialog.priceLbl = RefTo(
        AddText(buy.gameObject(), "Price", "0", 40, Anchors::At({1, 0.5f}, {120, 80}, {-20, 0})));
}

}  // namespace assets::popups
