/*
 * Holds an on/off state, mirrors it in the check graphic and announces changes.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic are updated before listeners run, so they see the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
