// The slicing lessons of levels 1, 2, 3, 4, 11 and 14.
#include "ui/tutorial/TutorialLevels.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/UIDialouge.h"
#include "ui/tween/ImageTween.h"
#include "world/bottles/BottleHanlder.h"

namespace {
// The energy the level-3 lesson shows after each batch; full pays for a lightning strike.
constexpr float kEnergyAfterFirstBatch = 40;
constexpr float kEnergyAfterSecondBatch = 80;
constexpr float kFullEnergy = 100;
// How long the combo lesson waits for the finger to lift and the combo text to show.
constexpr float kComboWait = 5;
}  // namespace

void TutorialLevel01::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    switch (queue) {
        case 1:
            ClosePanel();
            PauseAfter(0.3f);
            PartsAfter(true, 0.5f);
            SentenceAfter(1, 0.5f);
            ArrowTo(ObjectiveItem(objective.get()), {1, 0, 0}, 0.5f);
            HandOff();
            TapTextOnLater();
            break;
        case 2:
            CloseText();
            CloseArrow();
            SentenceTextAfter(1, 0.5f);
            ArrowTo(clock.get(), {1.5f, -0.5f, 0}, 0.5f);
            TapTextOff();
            TapTextOnLater();
            break;
        case 3:
            EndLesson();
            break;
        default:
            break;
    }
}

void TutorialLevel02::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    switch (queue) {
        case 1:
            ClosePanel();
            PauseAfter(0.5f);
            PartsAfter(true, 0.5f);
            SentenceAfter(1, 0.5f);
            HandOff();
            TapTextOnLater();
            StartRoutine(ArrowAtCombo(0.3f));
            break;
        case 2:
            EndLesson();
            break;
        default:
            break;
    }
}

const engine::Transform* TutorialLevel02::ShownCombo() const {
    const engine::Transform* display = combo ? combo->parent() : nullptr;
    if (!display) return nullptr;
    for (const engine::Transform* text : display->children())
        if (text && text->gameObject().activeInHierarchy()) return text;
    return nullptr;
}

engine::Routine TutorialLevel02::ArrowAtCombo(float wait) {
    co_await engine::WaitForSecondsRealtime(wait);
    // The combo text shows when the finger lifts, which may be well after the cut; until then,
    // and with no combo at all (a batch cut over several strokes), the arrow points where the
    // display last stood rather than showing wherever it was left.
    if (!ShownCombo()) ArrowTo(combo.get(), {1.25f, -0.5f, 0}, 0);
    const float until = engine::Time::realtimeSinceStartup() + kComboWait;
    auto shown = engine::WaitUntil(
        [this, until] { return ShownCombo() || engine::Time::realtimeSinceStartup() >= until; });
    co_await shown;
    const engine::Transform* text = ShownCombo();
    ArrowTo(text ? text : combo.get(), {1.25f, -0.5f, 0}, 0);
}

void TutorialLevel03::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    Tutorial* driver = Driver();
    TutorialController* c = tutController.get();
    switch (queue) {
        case 1:
            if (driver) driver->SetCanUseEnergy(false);
            // The HUD hides the energy button on the first levels; this lesson brings it in.
            if (energy) energy->gameObject().SetActive(true);
            // "Every bottle you break fills up your energy": the bar shows it.
            FillEnergy(kEnergyAfterFirstBatch);
            HandOff();
            ClosePanel();
            SentenceAfter(1, 0.5f);
            ArrowTo(energy.get(), {-1, 0, 0}, 0.5f, true);
            TapTextOnLater();
            break;
        case 2:
            ReArm();
            EmptyTutorialList();
            PartsAfter(false, 0.3f);
            TapTextOff();
            ClosePanel();
            CloseArrow();
            DarkOut();
            ShowAll();
            MachinesResume();
            break;
        case 3:
            MachinesPause();
            if (c && c->gesture) c->gesture->SetType(TutorialGestureType::slice);
            SliceGesture();
            SentenceNow(0);
            DarkIn();
            DimAll();
            break;
        case 4:
            FillEnergy(kEnergyAfterSecondBatch);
            MachinesResume();
            HandOff();
            DarkOut();
            ShowAll();
            ClosePanel();
            CloseArrow();
            if (c && c->gesture) c->gesture->SetType(TutorialGestureType::none);
            if (GamePlayManager* gpm = Play()) gpm->OnActiveFingerEffect(false);
            ReArm();
            EmptyTutorialList();
            break;
        case 5:
            if (GamePlayManager* gpm = Play()) {
                for (const auto& bottle : gpm->curBottle) {
                    if (!bottle) continue;
                    for (engine::Transform* child : bottle->transform().children()) {
                        if (!child) continue;
                        auto& part = child->gameObject().AddComponent<BottleOpacityUI>();
                        part.OnStart();
                        if (c && c->opacityUI) c->opacityUI->Add(engine::Ref<BaseOpacityUI>(&part));
                    }
                }
            }
            SentenceAfter(1, 0.5f);
            MachinesPause();
            DarkIn();
            ShowPoints();
            if (driver) driver->StartRoutine(driver->UseEnegy(1));
            // "Your energy is full": the press breaks every bottle on the field at once.
            FillEnergy(kFullEnergy);
            TouchGesture(energy.get(), {0, -1.5f, 0}, 1);
            break;
        case 6:
            ClosePanel();
            CloseArrow();
            FinishAfter(1);
            PartsAfter(false, 0.3f);
            HandDisabled();
            ShowAll();
            break;
        default:
            break;
    }
}

namespace {
// The warning text of the dangerous-bottle lesson, blinking, or stopped and hidden.
engine::Routine DangerText(engine::Ref<engine::Label> text, bool on) {
    co_await engine::WaitForSecondsRealtime(0.3);
    if (!text) co_return;
    if (on) {
        text->gameObject().SetActive(true);
        ImageTween::Splash(text.get());
    } else {
        // A blink left running on a hidden text would loop unseen for the rest of the level.
        engine::Tweens::Kill(*text);
        text->gameObject().SetActive(false);
    }
}
}  // namespace

void TutorialLevel04::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    engine::Ref<engine::Label> danger = tutController ? tutController->dangerText : nullptr;
    switch (queue) {
        case 1:
            TapTextOnLater();
            StartRoutine(DangerText(danger, true));
            break;
        case 2:
            FreeFirstBottle();
            EndLesson();
            StartRoutine(DangerText(danger, false));
            break;
        default:
            break;
    }
}

void TutorialLevel11::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    switch (queue) {
        case 1:
            TapTextOnLater();
            break;
        case 2:
            FreeFirstBottle();
            EndLesson();
            break;
        default:
            break;
    }
}

void TutorialLevel14::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    if (queue != 1) return;
    ClosePanel();
    CloseArrow();
    PauseAfter(0);
    FinishAfter(0.3f);
    PartsAfter(false, 0.3f);
    TapTextOff();
    HandOff();
}

void TutorialLevel14::HideAllOpacityUI() {
    if (!objective || objective->children().empty()) return;
    engine::Transform* parts = objective->children().front();
    parts->gameObject().AddComponent<CatObjectiveOpacityUI>().CallOpacityToAllChild();
    ShowPoints();
}
