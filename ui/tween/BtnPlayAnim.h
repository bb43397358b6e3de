/*
 * Declares the pulse and the four pointer handlers that pause it.
 */
#pragma once
// A button that pulses, and holds still while the finger is on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

class BtnPlayAnim : public engine::Behaviour,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerExitHandler,
                    public engine::PointerEnterHandler {
  public:
    // The transform that is scaled. If it is unset at Start, the chain ends there, and TweenScaleY
    // must be called once it is set.
    engine::Ref<engine::Transform> anim;
    // Length of one half of the pulse; at 1, a full round takes 2.
    float tweenTime = 1;
    bool isTouchingScreen = false;

    void Start() override;
    void TweenScaleY();
    void TweenScaleX();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
};
