#include "ui/Register.h"

#include <vector>

#include "app/SceneFlowHooks.h"
#include "engine/core/World.h"
#include "ui/GiftContent.h"
#include "ui/MainSceneUI.h"
#include "ui/UIPopupManager.h"

namespace tavimor {

void RegisterUi() {
    // The overlay's level gift: a menu without its bars still gets the popup.
    SceneFlowHooks::showGift = [](Booster booster, int amount) {
        if (auto* menu = engine::FindObjectOfType<MainSceneUI>()) menu->OpenTweenUIPartition();
        UIPopupManager::Show(UIPopupName::UIGift,
                             std::vector<GiftContent>{GiftContent(booster, amount)}, true, true);
    };
}

}  // namespace tavimor
