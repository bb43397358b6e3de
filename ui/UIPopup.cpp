/*
 * Carries a popup through showing and hiding, with an optional effect that finishes each phase
 * through a callback. Show and ReShow activate the object and end in Shown; Hide ends by
 * deactivating it and calling Hidden. Because a hide may finish late, hideSerial_ marks which
 * request is the latest.
 */
#include "ui/UIPopup.h"

#include "engine/core/Log.h"
#include "ui/UIPopupManager.h"
#include "ui/popups/UIPopupEffect.h"

void UIPopup::Show(std::any param) {
    isCompleted = false;
    parameter = std::move(param);
    // A show during a hide wins: the hide's end no longer deactivates the popup.
    hiding_ = false;
    ++hideSerial_;
    gameObject().SetActive(true);
    Show();
    PlayShowEffect();
}

void UIPopup::ReShow() {
    hiding_ = false;
    ++hideSerial_;
    gameObject().SetActive(true);
    PlayShowEffect();
}

void UIPopup::PlayShowEffect() {
    if (UIPopupEffect* fx = effect.get()) {
        engine::Ref<UIPopup> self(this);
        fx->Show([self] {
            if (self) self->Shown();
        });
    } else {
        Shown();
    }
}

void UIPopup::Hide(std::function<void()> cb) {
    // A popup already hidden, or on its way out, is not hidden again: no second Hidden step.
    if (hiding_ || !gameObject().activeSelf()) {
        if (cb) cb();
        return;
    }
    parameter.reset();
    hiding_ = true;
    // Example: this hide takes serial 5, a new show makes it 6, and the late step sees 5 != 6 and
    // leaves the popup active.
    const int serial = ++hideSerial_;
    engine::Ref<UIPopup> self(this);
    auto step = [self, serial, cb = std::move(cb)] {
        // Runs even when a later show has overtaken this hide; just the deactivation and Hidden
        // depend on the serial.
        if (cb) cb();
        UIPopup* popup = self.get();
        if (!popup || popup->hideSerial_ != serial) return;
        popup->hiding_ = false;
        popup->gameObject().SetActive(false);
        popup->Hidden();
    };
    if (UIPopupEffect* fx = effect.get())
        fx->Hide(std::move(step));
    else
        step();
}

void UIPopup::OnClickExit() {
    UIPopupManager::Hide(dialogName, nullptr, true);
}

void UIPopup::WarnParameterType(const char* wanted) const {
    engine::Log::Warning(
        "Popup " + engine::EnumName(dialogName) + " was shown with a parameter of type " +
        engine::ShortTypeName(parameter.type().name()) + ", not " + engine::ShortTypeName(wanted));
}
