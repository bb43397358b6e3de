#pragma once
// A dialog of the UI canvas, registered by its key with the scene's popup manager and opened
// and closed only through it.
#include <any>
#include <functional>

#include "engine/core/Behaviour.h"
#include "ui/UIPopupName.h"

class UIPopup : public engine::Behaviour {
  public:
    UIPopupName dialogName = UIPopupName::None;
    // The parameter of the last Show.
    std::any param;

    // Opens this popup with a parameter; the manager is its caller.
    void Show(std::any p);
    // Closes this popup; `cb` runs before the object is deactivated.
    void Hide(std::function<void()> cb);
    virtual void ReShow() { Show(param); }
    virtual void Show() {}
    virtual void Shown() {}
    virtual void OnClickExit();
    virtual void Hidden() {}
};
