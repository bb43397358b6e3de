#pragma once
// The tap catcher on the dark popup background: a finger down on it closes the armed popup
// the way its kind asks.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "ui/UIPopupName.h"

class UIHidePopup : public engine::Behaviour, public engine::PointerDownHandler {
  public:
    UIPopupName name = UIPopupName::None;
    bool isInit = false;

    // Arms the tap for `name` (never for UIEndLose2).
    void Init(UIPopupName popupName);
    void OnPointerDown(engine::PointerEventData& e) override;
    // The tap itself, for callers without a pointer event.
    void OnTap();
};
