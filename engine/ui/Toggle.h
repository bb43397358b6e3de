#pragma once
// A switch: a click flips isOn and calls onValueChanged with the new value. The `graphic`
// (a check mark) shows while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
  public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Awake() override;

  private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine
