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

    engine::Ref<engine::Image> arrow;
    // Half the width of the swing.
    float distance = 0.3f;
    engine::Vector3 pos;
    engine::Ref<PanelTween> tween;
    bool localTransform = false;

    void OnActive(bool value);
    engine::Routine UpdateArrowPos(engine::Vector3 position, float delay, bool scale, bool local);
    void UpdatePosition(const engine::Vector3& position, bool flipt, bool local);
    void Flipt(bool flipt);
    void PlayTweenX(float duration);
    void RevertTweenX(float duration);
    void StopTween();

  private:
    void SwingTo(float x, float duration, bool back);
};
