#pragma once
// A HUD part that a lesson dims while it explains another part; it stays fully visible at its
// show points {level, step}.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Shadow;
class SpriteRenderer;
}  // namespace engine

class BaseOpacityUI : public engine::Behaviour {
  public:
    static constexpr float kDimmed = 0.25f;
    static constexpr float kDimmedColorSprite = 0.15f;

    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::vector<engine::Ref<engine::Shadow>> shadows;
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
    std::vector<std::array<int, 2>> showPoints;

    // Takes the own object's graphics, shadows and sprites, then sets the show points up.
    virtual void OnStart();
    virtual void SetupOpacityPoint() { showPoints.clear(); }
    // True at a show point of the running lesson's level and step.
    virtual bool CanShow() const;
    void OnCallShow(float duration) { CanShow() ? Show(duration) : Hide(duration); }
    virtual void Show(float duration);
    virtual void Hide(float duration);

  private:
    void FadeAll(float graphicAlpha, float spriteAlpha, float colorSpriteAlpha, float duration);
};

// The HUD's objective: shown while the first lesson explains it. The objective is a row of
// mission widgets made when the level is set up, so it also takes the graphics below it.
class ObjectiveOpacityUI : public BaseOpacityUI {
  public:
    void OnStart() override;
    void SetupOpacityPoint() override;
};

// The HUD's clock.
class ClockOpacityUI : public BaseOpacityUI {
  public:
    void SetupOpacityPoint() override;
};

// The HUD's energy button: the energy steps of levels 3 and 12.
class EnegyOpacityUI : public BaseOpacityUI {
  public:
    void SetupOpacityPoint() override;
};

// The parts below the objective, added by the objective lesson.
class CatObjectiveOpacityUI : public BaseOpacityUI {
  public:
    void SetupOpacityPoint() override;
    // Spreads the dimming over the graphic descendants of the own object.
    void CallOpacityToAllChild();
    void SetComponentToAllChild(engine::Transform& child);
};

// A part of the boss bar; `name` picks its step of the boss lesson.
class BossOpacityUI : public BaseOpacityUI {
  public:
    std::string name;
    void SetupOpacityPoint() override;
};

// The parts of a tutorial bottle, dimmed during the energy step of level 3.
class BottleOpacityUI : public BaseOpacityUI {
  public:
    void SetupOpacityPoint() override;
};
