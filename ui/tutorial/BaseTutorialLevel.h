#pragma once
// A lesson's script: advanced one step per OnNextQueue. The base watches for the first
// tutorial bottle to fall (the lesson's start) and offers the step actions the scripts are
// written with.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

class Tutorial;
class TutorialController;
class UIDialouge;
class GamePlayManager;

class BaseTutorialLevel : public engine::Behaviour {
  public:
    int level = 0;
    engine::Ref<TutorialController> tutController;
    int queue = 0;

    int Queue() const { return queue; }
    virtual void OnStart(TutorialController* controller);
    // The falling-bottle start.
    virtual void OnUpdate();
    virtual void OnNextQueue() { ++queue; }

    engine::Routine WaitForTutorial(float duration);
    void StartTutorial();
    engine::Routine OnActiveComponent(bool value, float delay);
    engine::Routine FinishTutorial(float duration);

    // A HUD offset given in world units, as canvas (screen) units.
    static engine::Vector3 HudOffset(const engine::Vector3& worldUnits);
    // The middle of a HUD part's rectangle (its position when it has none).
    static engine::Vector3 CentreOf(const engine::Transform& t);
    // What the player reads as the objective: the first mission of the row below it (the
    // row's middle is the screen's), else the row, else the objective itself.
    static const engine::Transform* ObjectiveItem(const engine::Transform* objective);

    // Every frame of a lesson: the panel moves off what the step points at and off the held
    // bottles, to the nearest free height on the field.
    void KeepPanelClear();

  protected:
    static constexpr float kFold = 0.3f;

    struct ArrowPlace {
        engine::Vector3 at;
        bool flip = false;
    };
    // The arrow's resting point (screen units) with its swing beside `target`, not over it: on
    // the side `at` is on when there is room, else on the other side, turned to point back.
    ArrowPlace Beside(const engine::Vector3& centre, const engine::Vector3& at, bool flip,
                      const std::optional<engine::Rect>& target, bool local) const;
    // What the arrow points at, with the arrow and its swing, from the step that aims it until
    // the arrow closes: the panel keeps off it.
    void Aim(const ArrowPlace& place, const std::optional<engine::Rect>& target, bool local);
    ArrowPlace BesideOf(const engine::Transform& target, const engine::Vector3& offset,
                        bool flip) const;
    std::optional<engine::Rect> aimed;

    engine::Routine ArrowLater(engine::Ref<engine::Transform> target, engine::Vector3 offset,
                               float wait, bool flip);
    static constexpr float kTapWait = 2.0f;

    Tutorial* Driver() const;
    UIDialouge* Panel() const;
    GamePlayManager* Play() const;

    // The step actions.
    void ClosePanel();
    void CloseText();
    void CloseArrow();
    void SentenceNow(int anchor);
    void SentenceAfter(int anchor, float wait);
    void SentenceTextAfter(int anchor, float wait);
    void TapTextOnLater();
    void TapTextOff();
    void PartsAfter(bool value, float wait);
    // Points at the middle of `target` + `offset` (world units) after `wait`, read when the
    // arrow shows: a part that slides in meanwhile is pointed at where it stands.
    void ArrowTo(const engine::Transform* target, const engine::Vector3& offset, float wait,
                 bool flip = false);
    void ArrowAt(const engine::Vector3& position, float wait, bool flip, bool local);
    // The arrow's half size and its swing's reach in screen units (`local`: the swing is in the
    // canvas's own units), with the screen; none without an arrow or canvas.
    struct ArrowReach {
        engine::Vector2 half;
        float swing = 0;
        engine::Rect screen;
    };
    std::optional<ArrowReach> ArrowReachOnScreen(bool local) const;
    // Moves a resting point in just far enough that the hand, with its tap, stays on the screen.
    engine::Vector3 HandOnScreen(const engine::Vector3& at, float rise) const;
    void SliceGesture();
    void TouchGesture(const engine::Transform* target, const engine::Vector3& offset,
                      float distance);
    void HandOff();
    void HandDisabled();
    void PauseAfter(float gameSeconds);
    void DarkOn();
    void DarkIn();
    void DarkOut();
    void DimAll();
    void ShowAll();
    void ShowPoints();
    void MachinesPause();
    void MachinesResume();
    void EmptyTutorialList();
    void ReArm();
    void FinishAfter(float wait);
    // The last step of a lesson: panel, arrow and tap text go, and the lesson ends 0.3 s later.
    void EndLesson();
    // The first tutorial bottle moves again.
    void FreeFirstBottle();
    // The held bottles that stand under the HUD's bars or past the screen's edges glide onto
    // the field, where the player can see and cut them.
    void BringHeldBottlesIntoView();
    // The energy rises to `amount` (full at 100) and the HUD's bar shows it.
    void FillEnergy(float amount);
};
