#include "assets/builders/Builders.h"
#include "assets/popups/Popups.h"
#include "ui/UIPopup.h"

namespace assets::popups {

// The level gift; its content arrives as the popup's parameter.
void UIGift(engine::GameObject& root) {
    PlaceRect(root);
    root.AddComponent<UIPopup>().dialogName = UIPopupName::UIGift;
}

}  // namespace assets::popups
