#pragma once
// The entry and exit motion of a popup, on unscaled time so it plays while the game is paused.
// The base stores the callbacks; the two kinds move the popup and call back when done.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

ENGINE_ENUM(MoveDirection, int, Left = 0, Right = 1, Up = 2, Down = 3)

namespace engine {
class RectTransform;
}

class UIPopupEffect : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    Callback showFinishEvent;
    Callback hideFinishEvent;
    float showingTime = 0.4f;

    virtual void Show(Callback showEvent) { showFinishEvent = std::move(showEvent); }
    virtual void Hide(Callback hideEvent) { hideFinishEvent = std::move(hideEvent); }

  protected:
    engine::Vector2 PopupSize() const;
};

// Slides in from one side (optionally overshooting and bouncing back) and out to another.
class PopupEffectPosition : public UIPopupEffect {
  public:
    MoveDirection showDir = MoveDirection::Left;
    MoveDirection hideDir = MoveDirection::Right;
    bool bouncing = true;
    engine::Ease ease = engine::Ease::InSine;

    void Show(Callback showEvent) override;
    void Hide(Callback hideEvent) override;
    // One popup width or height from the centre on that side.
    engine::Vector3 GetPos(MoveDirection dir) const;
    // The direction of travel from that side toward the centre.
    static engine::Vector3 GetDir(MoveDirection dir);
};

// Drops down from above with a small bounce and falls out below.
class PopupEffectSideMove : public UIPopupEffect {
  public:
    void Show(Callback showEvent) override;
    void Hide(Callback hideEvent) override;
};
