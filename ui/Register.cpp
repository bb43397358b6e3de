/*
 * Connects names used by scenes to C++ methods and installs the hook that shows a level gift.
 * RegisterUi is the entry point: it registers the named calls, then the dialogs, then sets the
 * hook. The hook runs later, whenever the scene flow calls it, and looks up the menu at that
 * moment instead of holding on to one.
 */
#include "ui/Register.h"

#include <vector>

#include "app/SceneFlowHooks.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "ui/GiftContent.h"
#include "ui/MainSceneUI.h"
#include "ui/PopupParams.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupManager.h"
#include "ui/dialogs/RegisterDialogs.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/HudAnimationEvents.h"
#include "ui/hud/UIShieldBreakEffect.h"
#include "ui/hud/UserItemHandler.h"
#include "ui/popups/HUD.h"
#include "ui/popups/UIGift.h"
#include "ui/tween/MyTweenPosition.h"

namespace tavimor {
namespace {

// What scenes bind by name: buttons and animation events.
void RegisterNamedCalls() {
    using engine::Reflect;
    // The strings are the names that scenes bind, so they must stay as they are even when the C++
    // method is renamed.
    Reflect<UIPopup>("UIPopup").Base<engine::Behaviour>().Method("OnClickExit",
                                                                 &UIPopup::OnClickExit);
    // Lists no methods of its own; naming UIPopup as the base ties it to the entry that holds
    // OnClickExit. HUD below does the same.
    Reflect<UIGift>("UIGift").Base<UIPopup>();
    Reflect<HUD>("HUD").Base<UIPopup>();
    Reflect<GameUIHandler>("GameUIHandler")
        .Base<engine::Behaviour>()
        .Method("OnPause", &GameUIHandler::OnPause)
        .Method("OnEnergyClick", &GameUIHandler::OnEnergyClick)
        .Method("UserClose", &GameUIHandler::UserClose)
        .Method("ButtonClick", &GameUIHandler::ButtonClick);
    Reflect<CountDownHandler>("CountDownHandler")
        .Base<engine::Behaviour>()
        .Method("PlaySound", &CountDownHandler::PlaySound)
        .Method("Finish", &CountDownHandler::Finish)
        .Method("End", &CountDownHandler::End);
    Reflect<DisableWhenAnimEnd>("DisableWhenAnimEnd")
        .Base<engine::Behaviour>()
        .Method("DisableGameObject", &DisableWhenAnimEnd::DisableGameObject);
    Reflect<UIShieldBreakEffect>("UIShieldBreakEffect")
        .Base<engine::Behaviour>()
        .Method("End", &UIShieldBreakEffect::End);
    Reflect<UserItemHandler>("UserItemHandler")
        .Base<engine::Behaviour>()
        .Method("OnButtonClick", &UserItemHandler::OnButtonClick);
    Reflect<MyTweenPosition>("MyTweenPosition")
        .Base<engine::Behaviour>()
        .Method("Play", &MyTweenPosition::Play);
}

}  // namespace

void RegisterUi() {
    RegisterNamedCalls();
    RegisterDialogs();
    // The overlay's level gift: a menu without its bars still gets the popup.
    SceneFlowHooks::showGift = [](Booster booster, int amount) {
        if (auto* menu = engine::FindObjectOfType<MainSceneUI>()) menu->OpenTweenUIPartition();
        // Granted before the popup is asked for, so the grant does not depend on it: without a
        // popup manager, Show returns and displays nothing.
        UIGift::Grant(GiftContent(booster, amount));
        ShowPopup<UIPopupName::UIGift>({GiftContent(booster, amount)}, true, true);
    };
}

}  // namespace tavimor
