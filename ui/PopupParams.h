#pragma once
// The parameter type of each popup key, so a caller cannot hand a popup the wrong kind of
// value and a popup reads its own without a cast of its own:
//
//   ShowPopup<UIPopupName::UIGift>({GiftContent(Booster::Lightning, 3)}, true, true);
//   const auto* gifts = ParamOf<UIPopupName::UIGift>(*this);   // in the popup
//
// A key not listed takes no parameter. Add a line per popup that reads one.
#include <any>
#include <utility>
#include <variant>
#include <vector>

#include "data/GameMode.h"
#include "records/Booster.h"
#include "ui/GiftContent.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupManager.h"
#include "ui/UIPopupName.h"
#include "ui/popups/HUD.h"

template <UIPopupName Key>
struct PopupParam {
    using type = std::monostate;
};
template <>
struct PopupParam<UIPopupName::UIGift> {
    using type = std::vector<GiftContent>;
};
template <>
struct PopupParam<UIPopupName::UIHUD> {
    using type = HUDUIItemFlow;
};

template <>
struct PopupParam<UIPopupName::UIEnterGame> {
    using type = GameMode;
};
template <>
struct PopupParam<UIPopupName::UIBuyBooster> {
    using type = Booster;
};
template <>
struct PopupParam<UIPopupName::UIMission> {
    using type = int;  // the level
};

template <UIPopupName Key>
using PopupParamType = typename PopupParam<Key>::type;

// Shows the popup `Key` with its parameter (none for a key that takes none).
template <UIPopupName Key>
void ShowPopup(PopupParamType<Key> param = {}, bool hideCurPopup = false, bool hideBlbg = false) {
    std::any value;
    if constexpr (!std::is_same_v<PopupParamType<Key>, std::monostate>) value = std::move(param);
    UIPopupManager::Show(Key, std::move(value), hideCurPopup, hideBlbg);
}

// The popup's parameter as its key's type, or null.
template <UIPopupName Key>
const PopupParamType<Key>* ParamOf(const UIPopup& popup) {
    return popup.ParamAs<PopupParamType<Key>>();
}
