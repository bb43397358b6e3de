#pragma once
// A HUD part that a lesson dims while it explains another part; it stays fully visible at its
// show points {level, step}.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"

class BaseOpacityUI : public engine::Behaviour {
  public:
    std::vector<std::array<int, 2>> showPoints;

    // Takes the own object's graphics, then sets the show points up.
    virtual void OnStart() { SetupOpacityPoint(); }
    virtual void SetupOpacityPoint() { showPoints.clear(); }
    // True at a show point of the running lesson's level and step.
    virtual bool CanShow() const;
    void OnCallShow(float duration) { CanShow() ? Show(duration) : Hide(duration); }
    virtual void Show(float duration) {}
    virtual void Hide(float duration) {}
};
