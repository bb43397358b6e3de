#pragma once
// The lesson scripts, one per lesson level.
#include <string>

#include "engine/core/GameObject.h"
#include "ui/tutorial/BaseTutorialLevel.h"

// The first lesson: a swipe, then the objective and the clock.
class TutorialLevel01 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> clock;
    engine::Ref<engine::Transform> objective;
    void OnNextQueue() override;
};

// Combos.
class TutorialLevel02 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> combo;
    void OnNextQueue() override;

  private:
    // The combo text that shows now: the display keeps several and shows a free one.
    const engine::Transform* ShownCombo() const;
    engine::Routine ArrowAtCombo(float wait);
};

// Energy, over three batches of tutorial bottles.
class TutorialLevel03 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> energy;
    void OnNextQueue() override;
};

// A warning about a dangerous bottle.
class TutorialLevel04 : public BaseTutorialLevel {
  public:
    void OnNextQueue() override;
};

// The same frame as level 4 without the danger text.
class TutorialLevel11 : public BaseTutorialLevel {
  public:
    void OnNextQueue() override;
};

// The dog lesson: the first dog that lands is its dog.
class TutorialLevel12 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> energy;
    engine::Ref<engine::Transform> currentDog;
    void OnNextQueue() override;
    engine::Routine FadeOut();

  private:
    // The arrow beside the dog, pointing at it, in the canvas's own units.
    void ArrowAtDog();
};

// The booster lesson over the pre-game dialog, in the main menu.
class TutorialLevel05 : public BaseTutorialLevel {
  public:
    // The booster button of the pre-game dialog, and its copy shown over the dark background.
    engine::Ref<engine::GameObject> booster;
    engine::Ref<engine::GameObject> tempBooster;
    void OnUpdate() override {}
    void OnNextQueue() override;
    engine::Routine UpdateDialouge();
};

// The objective lesson, started by its own timer.
class TutorialLevel08 : public BaseTutorialLevel {
  public:
    static constexpr float kStartWait = 3.5f;
    engine::Ref<engine::Transform> objective;
    bool isStarted = false;
    void OnUpdate() override;
    void OnNextQueue() override;
    engine::Routine OnNextQueue(float wait);
};

// The boss bar's four parts.
class TutorialLevel20 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> face;
    engine::Ref<engine::Transform> healthBar;
    engine::Ref<engine::Transform> clock;
    engine::Ref<engine::Transform> powerBar;
    // Takes the boss bar's parts from the level's boss bar when the scene did not set them.
    void OnStart(TutorialController* controller) override;
    void OnNextQueue() override;
    engine::Routine FadeOut();
};

// A cut-and-finish lesson for level 14; the driver lists no lesson for that level, so it is
// never current.
class TutorialLevel14 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> objective;
    void OnNextQueue() override;
    // The objective's parts show at their points, the other parts dim.
    void HideAllOpacityUI();
};
