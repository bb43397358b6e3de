#include "ui/UIPopup.h"

#include "ui/UIPopupManager.h"

void UIPopup::Show(std::any p) {
    param = std::move(p);
    gameObject().SetActive(true);
    Show();
    Shown();
}

void UIPopup::Hide(std::function<void()> cb) {
    if (cb) cb();
    gameObject().SetActive(false);
    Hidden();
}

void UIPopup::OnClickExit() {
    UIPopupManager::Hide(dialogName, nullptr, true);
}
