#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "ui/dialogs/UIMail.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {
namespace {

// A frame with a title and a close button: these dialogs have no content of their own.
template <typename Dialog>
void BareDialog(engine::GameObject& root, UIPopupName key, const std::string& title) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<Dialog>();
    dialog.dialogName = key;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, title, {440, 400});
    engine::Ref<Dialog> self = RefTo(dialog);
    AddFootButton(
        *parts.frame, "Close", "Close", 220, 0,
        [self] {
            if (self) self->OnClickExit();
        },
        kBackButton);
}

}  // namespace

void UIDailyBonus(engine::GameObject& root) {
    BareDialog<::UIDailyBonus>(root, UIPopupName::UIDailyBonus, "Daily bonus");
}

void UIMail(engine::GameObject& root) {
    BareDialog<::UIMail>(root, UIPopupName::UIMail, "Mail");
}

}  // namespace assets::popups
