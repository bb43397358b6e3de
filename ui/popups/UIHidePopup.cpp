/*
 * Turns a finger down on the dark background into the closing step of the popup that was armed.
 * Init stores the popup's name and arms the catcher; OnTap then looks that popup up, checks that
 * it is completed, disarms the catcher and picks the close by name. A tap that comes before
 * completion is ignored and leaves the catcher armed.
 */
#include "ui/popups/UIHidePopup.h"

#include "app/ZQSceneManager.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "ui/UIPopupManager.h"

namespace {
constexpr const char* kMainMenu = "Scene_MainMenu";

void LoadMainMenu() {
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading(kMainMenu, engine::Value(), 0.0f);
}

// The dialog's own close step, called by name so the tap needs no dialog class.
void CloseWithEvent(UIPopup& popup, UIPopupName name) {
    popup.gameObject().SendMessage("ActiveCloseEvt");
    UIPopupManager::Hide(name, nullptr, true);
}
}  // namespace

void UIHidePopup::Init(UIPopupName popupName) {
    // UIEndLose2 is turned away before anything is stored, so an earlier arming stays as it was.
    if (popupName == UIPopupName::UIEndLose2) return;
    isInit = true;
    name = popupName;
}

void UIHidePopup::OnPointerDown(engine::PointerEventData&) {
    OnTap();
}

void UIHidePopup::OnTap() {
    if (name == UIPopupName::UIEndLose2 || !isInit) return;
    engine::Log::Info("Pointer down");
    UIPopupManager* manager = UIPopupManager::instance.get();
    UIPopup* popup = manager ? manager->GetPopup(name) : nullptr;
    if (!popup || !popup->isCompleted) return;
    const UIPopupName tapped = name;
    // Held so that the last line can tell whether the popup outlived its own closing.
    engine::Ref<UIPopup> ref(popup);
    // Cleared before the switch, so a second tap finds nothing armed and the buy-booster case can
    // still arm it again.
    isInit = false;
    switch (tapped) {
        case UIPopupName::UIEnterGame:
        case UIPopupName::UIMoreLive:
            CloseWithEvent(*popup, tapped);
            break;
        case UIPopupName::UIEndWin:
            LoadMainMenu();
            break;
        case UIPopupName::UIRetry:
            UIPopupManager::Hide(UIPopupName::UIRetry, nullptr, true);
            engine::Time::SetTimeScale(1.0f);
            LoadMainMenu();
            break;
        case UIPopupName::UIBuyBooster:
            UIPopupManager::Back(UIPopupName::UIBuyBooster, nullptr);
            // Still armed, for the pre-game dialog beneath.
            isInit = true;
            name = UIPopupName::UIEnterGame;
            break;
        case UIPopupName::UIQuitGame:
            popup->gameObject().SendMessage("ContinuteGame");
            break;
        case UIPopupName::UISetting:
            popup->OnClickExit();
            break;
        default:
            break;
    }
    if (ref) ref->isCompleted = false;
}
