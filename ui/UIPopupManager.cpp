#include "ui/UIPopupManager.h"

#include "engine/core/Log.h"

void UIPopupManager::Awake() {
    instance = engine::Ref<UIPopupManager>(this);
    allPopup.clear();
    for (UIPopup* popup : GetComponentsInChildren<UIPopup>(true)) {
        popup->gameObject().SetActive(false);
        allPopup[popup->dialogName] = engine::Ref<UIPopup>(popup);
    }
}

void UIPopupManager::Show(UIPopupName name, std::any param, bool hideCurPopup, bool hideBlbg) {
    engine::Log::Warning("show UI: " + engine::EnumName(name));
    auto manager = instance;
    if (!manager) return;
    if (hideCurPopup && manager->curPopup) manager->curPopup->Hide(nullptr);
    manager->LoadPopup(name, std::move(param));
}

void UIPopupManager::LoadPopup(UIPopupName name, std::any param) {
    UIPopup* popup = GetPopup(name);
    if (!popup) {
        engine::Log::Warning("No popup registered as " + engine::EnumName(name));
        return;
    }
    curPopup = engine::Ref<UIPopup>(popup);
    popup->Show(std::move(param));
}

void UIPopupManager::Hide(UIPopupName name, std::function<void()> callback, bool hideBlbg) {
    auto manager = instance;
    if (!manager) return;
    UIPopup* popup = manager->GetPopup(name);
    if (!popup) return;
    popup->Hide([manager, popup, callback] {
        if (manager->curPopup.get() == popup) manager->curPopup.reset();
        if (callback) callback();
    });
}

void UIPopupManager::HideAll(std::function<void()> finish) {
    auto manager = instance;
    if (!manager) return;
    for (auto& [key, popup] : manager->allPopup)
        if (popup && popup->gameObject().activeSelf()) popup->Hide(nullptr);
    manager->curPopup.reset();
    if (finish) finish();
}

UIPopup* UIPopupManager::GetPopup(UIPopupName name) const {
    auto it = allPopup.find(name);
    return it == allPopup.end() ? nullptr : it->second.get();
}

UIPopup* UIPopupManager::GetCurrentPopup() {
    return instance ? instance->curPopup.get() : nullptr;
}
