#pragma once
// Opens and closes a panel by its vertical scale, and fades a dark backdrop, on unscaled time.
#include "engine/core/Behaviour.h"

class PanelTween : public engine::Behaviour {
  public:
    void OpenTween(float duration, engine::GameObject* go, float delay);
    void CloseTween(float duration, engine::GameObject* go, float delay);
    // To alpha 0.75 over 0.3 s.
    void FadeIn();
    // To alpha 0 over 0.3 s.
    void FadeOut();
};
