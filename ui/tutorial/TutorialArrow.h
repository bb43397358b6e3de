#pragma once
// The arrow that points at a HUD part during a lesson and swings sideways.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

class PanelTween;

class TutorialArrow : public engine::Behaviour {
  public:
    static constexpr float kSwingLeg = 0.5f;
    // Beside the combo display's text, in screen units.
    static constexpr float kComboSide = 100.0f;

    engine::Ref<engine::Image> arrow;
    // Half the width of the swing, in world units; a lesson that places the arrow in canvas
    // units multiplies it into canvas units.
    float distance = 0.5f;
    engine::Vector3 pos;
    engine::Ref<PanelTween> tween;
    bool localTransform = false;

    void OnActive(bool value);
    engine::Routine UpdateArrowPos(engine::Vector3 position, float delay, bool scale, bool local);
    void UpdatePosition(const engine::Vector3& position, bool flipt, bool local);
    void Flipt(bool flipt);
    void PlayTweenX(float duration);
    void RevertTweenX(float duration);
    void PlayTweenY(float duration);
    void RevertTweenY(float duration);
    void StopTween();
    void Rotate(float angle);
    // Points at the combo display's text once `delay` seconds of real time have passed.
    engine::Routine UpdateArrowPosByCombo(float delay);
    // Half the swing as the arrow moves: canvas units when placed locally, else the world
    // units as they show on the screen.
    float Swing() const;

  private:
    void SwingTo(float x, float duration, bool back);
    void SwingYTo(float y, float duration, bool back);
};
