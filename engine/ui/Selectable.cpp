/*
 * Turns pointer events and the interactable state into a tint on the target graphic. The handlers
 * only update two flags and call RefreshTint, which LateUpdate also runs, so a change in a canvas
 * group above shows without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(colors.disabledColor);
    else if (pressed_ && inside_)
        g->SetTint(colors.pressedColor);
    else
        g->SetTint(colors.normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    // A press counts as being inside even when no enter event came first.
    inside_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    RefreshTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Set directly, because RefreshTint could choose the disabled colour here.
    if (Graphic* g = targetGraphic.get()) g->SetTint(colors.normalColor);
}

}  // namespace engine
