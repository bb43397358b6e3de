#pragma once
// The animated hand of a lesson: a slicing sweep (game time) that turns slicing on after its
// first pass, or a tap (real time), in a loop until the hand is switched off.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

ENGINE_ENUM(TutorialGestureType, int, slice = 0, touch = 1, none = 2)

class TutorialGesture : public engine::Behaviour {
  public:
    engine::Vector3 handPos;
    TutorialGestureType type = TutorialGestureType::slice;
    engine::Ref<engine::Image> hand;
    engine::Ref<engine::Transform> handDestination;
    engine::Ref<engine::TrailRenderer> trail;

    TutorialGestureType Type() const { return type; }
    void SetType(TutorialGestureType value) { type = value; }

    void OnStart();
    // Off also ends the hand's own loops and turns slicing off in play; other tweens of the
    // game run on.
    void OnActive(bool value);
    void UpdateTrailPosition();
    engine::Routine PlayHandGesture(float delay, engine::Vector3 position,
                                    TutorialGestureType gesture, float distance);
    void TweenHand(float duration, TutorialGestureType gesture, const engine::Vector3& position,
                   float distance);
    void SliceTween(float duration, const engine::Color& color);
    void TouchTween(float duration, const engine::Color& color, float distance);
    void SetActiveTrail(bool value);
    // The same once `delay` seconds of real time have passed.
    engine::Routine SetActiveTrail(float delay, bool value);

  private:
    void KillOwnTweens();
};
