#pragma once
// Base of buttons and toggles: whether they react, and the tint of their target graphic
// (pressed darker, not interactable faded).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, enabled, and no canvas group above forbids it.
    bool IsInteractable() const;

    // The graphic that shows the state; the object's own graphic when not set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void LateUpdate() override { RefreshTint(); }

  protected:
    void Awake() override;
    void OnDisable() override;
    void RefreshTint();
    bool pressed_ = false;
    bool inside_ = false;

  private:
    bool interactable_ = true;
};

}  // namespace engine
