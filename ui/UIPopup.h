#pragma once
// A dialog of the UI canvas, registered by its key with the scene's popup manager and opened
// and closed only through it. Its entry and exit motion is a separate effect component.
#include <any>
#include <functional>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIPopupName.h"

class UIPopupEffect;

class UIPopup : public engine::Behaviour {
  public:
    // The value handed to the last Show; cleared when a hide starts.
    std::any parameter;
    UIPopupName dialogName = UIPopupName::None;
    // None: the popup shows and vanishes at once.
    engine::Ref<UIPopupEffect> effect;
    // Finished showing; the background tap acts only on a complete popup.
    bool isCompleted = false;

    // Opens this popup with a parameter; the manager's LoadPopup is the caller.
    void Show(std::any param);
    // Closes this popup; `cb` runs when the hide has finished, before the object is
    // deactivated. Hiding a popup that is already hidden (or hiding) changes nothing.
    void Hide(std::function<void()> cb);
    // The parameter as a T: null when the popup was shown without one, and null with a
    // warning naming the popup when it holds another type.
    template <typename T>
    const T* ParamAs() const {
        if (!parameter.has_value()) return nullptr;
        if (const T* value = std::any_cast<T>(&parameter)) return value;
        WarnParameterType(typeid(T).name());
        return nullptr;
    }
    // True between the start of a hide and the popup's deactivation.
    bool isHiding() const { return hiding_; }

    // Shows again without a new parameter (the manager's Back).
    virtual void ReShow();
    // The subclass's showing step, after activation and before the effect.
    virtual void Show() {}
    // The show effect has finished.
    virtual void Shown() { isCompleted = true; }
    // The close button: hides through the manager with the background.
    virtual void OnClickExit();
    // After the object has been deactivated.
    virtual void Hidden() {}

  private:
    void WarnParameterType(const char* wanted) const;
    void PlayShowEffect();
    bool hiding_ = false;
    int hideSerial_ = 0;
};
