// The lessons that do not follow the plain cut-and-explain frame: the booster lesson of
// level 5, the objective lesson of level 8, the dog lesson of level 12 and the boss lesson of
// level 20.
#include <cmath>

#include "app/TransformExtensions.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "play/GamePlayManager.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/LessonView.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/TutorialLevels.h"
#include "ui/tutorial/UIDialouge.h"
#include "world/boss/ImABoss.h"

namespace {
// Beside the dog, in canvas units.
constexpr float kDogSide = 100.0f;

// Gives null for a null or childless transform, so callers test one result instead of two
// conditions.
engine::Transform* FirstChild(const engine::Transform* t) {
    if (!t || t->children().empty()) return nullptr;
    return t->children().front();
}
}  // namespace

// Starts the lesson by itself, once: the driver's pause and the first step are both given
// kStartWait. The flag is raised only after a driver was found, so earlier frames simply try
// again.
void TutorialLevel08::OnUpdate() {
    if (isStarted) return;
    Tutorial* driver = Driver();
    if (!driver) return;
    driver->StartRoutine(driver->Pause(kStartWait));
    StartRoutine(OnNextQueue(kStartWait));
    isStarted = true;
}

engine::Routine TutorialLevel08::OnNextQueue(float wait) {
    co_await engine::WaitForSecondsRealtime(wait);
    Tutorial* driver = Driver();
    // A dialog may have opened during the wait. The lesson is then abandoned rather than laid over
    // it, and the queue is not advanced.
    if (driver && Tutorial::DialogShowing()) {
        engine::Log::Warning("Tutorial: the level ended before the objective lesson");
        driver->AbandonLesson();
        co_return;
    }
    OnNextQueue();
}

void TutorialLevel08::OnNextQueue() {
    // The base runs first, and the switch acts on the value of queue it leaves. The other lessons
    // here keep the same order.
    BaseTutorialLevel::OnNextQueue();
    switch (queue) {
        case 1: {
            DarkOn();
            DarkIn();
            SentenceNow(0);
            // The objective's first child is taken as the row of items. With no such child the
            // opacity part is skipped and the arrow falls back to a single item.
            engine::Transform* parts = FirstChild(objective.get());
            if (parts) {
                auto& spread = parts->gameObject().AddComponent<CatObjectiveOpacityUI>();
                spread.CallOpacityToAllChild();
            }
            ShowPoints();
            // At the whole row: every item of it is an objective to complete.
            ArrowTo(parts ? parts : ObjectiveItem(objective.get()), {1.25f, 0, 0}, 0.5f);
            TapTextOnLater();
            break;
        }
        case 2:
            EndLesson();
            break;
        default:
            break;
    }
}

engine::Routine TutorialLevel12::FadeOut() {
    // The same 0.3 seconds that step 2 gives PartsAfter, so the background and the parts are timed
    // to go together.
    co_await engine::WaitForSecondsRealtime(0.3);
    DarkOut();
}

// The dog stands in the world and the arrow on the canvas, so the place is converted twice: first
// the dog's position to canvas units and on to the canvas's own world space, where the offset and
// the bounds are handled, then the result back to canvas units for ArrowAt. If the camera, driver,
// canvas or dog is missing, the arrow is left as it is.
void TutorialLevel12::ArrowAtDog() {
    Tutorial* driver = Driver();
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !driver || !driver->canvas || !currentDog) return;
    engine::RectTransform& canvas = *driver->canvas;
    // The dog's place in the canvas's units, as the screen shows it.
    const engine::Vector2 local = Extensions::TransformExtensions::WorldToCanvasPosition(
        canvas, *cam, currentDog->position());
    const engine::Vector3 dog = canvas.TransformPoint({local.x, local.y, 0});
    // The arrow goes on the side nearer the middle: a dog at x = 2 gets it on the left, one at x =
    // -2 on the right. Zero counts as right.
    const bool right = currentDog->position().x >= 0;
    // Turns canvas units into world units: with a canvas scale of 0.01, 100 units become 1. The
    // absolute value leaves the choice of side to the sign below alone.
    const float side = kDogSide * std::abs(canvas.lossyScale().x);
    const engine::Vector3 at = dog + engine::Vector3(right ? -side : side, 0, 0);
    const ArrowPlace place =
        Beside(dog, at, right, LessonView::SpriteBounds(currentDog->gameObject()), true);
    Aim(place, LessonView::SpriteBounds(currentDog->gameObject()), true);
    // The arrow is placed locally, so it needs canvas units again; z is cleared to keep it in the
    // canvas plane.
    engine::Vector3 inCanvas = canvas.InverseTransformPoint(place.at);
    inCanvas.z = 0;
    ArrowAt(inCanvas, 0.5f, place.flip, true);
}

void TutorialLevel12::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    Tutorial* driver = Driver();
    GamePlayManager* gpm = Play();
    switch (queue) {
        case 1: {
            // Energy stays locked through step 2, when play runs on, until step 3 asks for it.
            if (driver) driver->SetCanUseEnergy(false);
            if (!currentDog) {
                // The batch was cut before any dog landed: nothing to point at.
                engine::Log::Warning("Tutorial: the dog lesson has no dog; play goes on");
                if (driver) driver->AbandonLesson();
                break;
            }
            TutorialArrow* arrow = tutController ? tutController->arrow.get() : nullptr;
            // ArrowAtDog places the arrow in canvas units, so the swing has to be in them too: the
            // default 0.5 becomes 50 to each side. It multiplies in place, so this step must run
            // only once for an arrow, and before the swing starts.
            if (arrow) arrow->distance *= 100;
            DarkOn();
            DarkIn();
            PauseAfter(0.3f);
            SentenceNow(0);
            if (UIDialouge* panel = Panel())
                panel->SetScriptPos(panel->transform().position() + HudOffset({0, 1, 0}));
            ArrowAtDog();
            TapTextOnLater();
            break;
        }
        case 2:
            ReArm();
            EmptyTutorialList();
            ClosePanel();
            CloseArrow();
            PartsAfter(false, 0.3f);
            TapTextOff();
            // Ends the pause that step 1 asked for, so play goes on between the two halves of the
            // lesson.
            if (gpm) gpm->EndPause();
            StartRoutine(FadeOut());
            ShowAll();
            break;
        case 3:
            HandOff();
            ClosePanel();
            CloseArrow();
            SentenceNow(0);
            TouchGesture(energy.get(), {0, -2, 0}, 1);
            PauseAfter(0.3f);
            DarkIn();
            ShowPoints();
            // Lifts the lock from step 1; the press that the hand shows depends on it.
            if (driver) driver->SetCanUseEnergy(true);
            // "Use your energy": the bar is full, and the press scares the dog away.
            FillEnergy(100);
            break;
        case 4:
            ClosePanel();
            CloseArrow();
            // The finish is timed a second ahead and the parts at 0.3 seconds, so the screen is
            // cleared before the lesson ends.
            FinishAfter(1);
            PartsAfter(false, 0.3f);
            HandDisabled();
            ShowAll();
            break;
        default:
            break;
    }
}

void TutorialLevel20::OnStart(TutorialController* controller) {
    BaseTutorialLevel::OnStart(controller);
    ImABoss* boss = Play() ? Play()->boss.get() : nullptr;
    if (!boss) return;
    // A target already set is kept; only empty ones are taken from the boss in play. Without a
    // boss they stay empty, which is why step 1 tests powerBar before walking its children.
    if (!face && boss->image) face = engine::Ref<engine::Transform>(&boss->image->transform());
    if (!healthBar && boss->healthbar)
        healthBar = engine::Ref<engine::Transform>(&boss->healthbar->transform());
    if (!powerBar && boss->imgPower)
        powerBar = engine::Ref<engine::Transform>(&boss->imgPower->transform());
}

void TutorialLevel20::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    switch (queue) {
        case 1:
            if (powerBar) {
                OpacityUI* list = tutController ? tutController->opacityUI.get() : nullptr;
                // Only direct children get an opacity part. It is started by hand and then joined
                // to the controller's list; with no list it is still added and started, just not
                // joined.
                for (engine::Transform* child : powerBar->children()) {
                    if (!child) continue;
                    auto& part = child->gameObject().AddComponent<BossOpacityUI>();
                    part.name = "PowerBar";
                    part.OnStart();
                    if (list) list->Add(engine::Ref<BaseOpacityUI>(&part));
                }
            }
            DarkOn();
            DarkIn();
            PauseAfter(0.3f);
            SentenceNow(0);
            ArrowTo(face.get(), {1.8f, 0, 0}, 0.5f);
            TapTextOnLater();
            break;
        // The tour goes from face to health bar, power bar and clock in two pairs. Steps 2 and 4
        // close only the text and pass on the sentence index of the step before (0 after 0, 1
        // after 1), while step 3 closes the whole panel and moves on to index 1.
        case 2:
            CloseArrow();
            CloseText();
            SentenceTextAfter(0, 0.5f);
            ArrowTo(healthBar.get(), {2, 0.75f, 0}, 0.5f);
            // Off first, then on later, so the prompt to tap does not stay up from the previous
            // step while the new text is still to come.
            TapTextOff();
            TapTextOnLater();
            break;
        case 3:
            ClosePanel();
            CloseArrow();
            SentenceAfter(1, 0.3f);
            ArrowTo(powerBar.get(), {1.15f, 0, 0}, 0.5f);
            TapTextOff();
            TapTextOnLater();
            break;
        case 4:
            CloseArrow();
            CloseText();
            SentenceTextAfter(1, 0.5f);
            ArrowTo(clock.get(), {1.15f, 0, 0}, 0.5f);
            TapTextOff();
            TapTextOnLater();
            break;
        case 5:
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

engine::Routine TutorialLevel20::FadeOut() {
    co_await engine::WaitForSecondsRealtime(0.3);
    DarkOut();
}

engine::Routine TutorialLevel05::UpdateDialouge() {
    // Counts game time, unlike the real-time waits of the other lessons here, so it does not run
    // down while game time stands still.
    co_await engine::WaitForSeconds(0.15);
    SentenceNow(0);
}

void TutorialLevel05::OnNextQueue() {
    BaseTutorialLevel::OnNextQueue();
    Tutorial* driver = Driver();
    switch (queue) {
        case 1: {
            TapTextOff();
            StartRoutine(UpdateDialouge());
            // A button already set is kept; otherwise the first one found in the scene serves. It
            // is remembered, because step 2 presses this same button.
            if (!booster)
                if (BoosterItem* item = engine::FindObjectOfType<BoosterItem>())
                    booster = engine::Ref<engine::GameObject>(&item->gameObject());
            if (booster) {
                // The copy stands over the dark background, on the tutorial's own canvas.
                engine::Transform* layer =
                    driver && driver->canvas ? &driver->canvas->transform() : &transform();
                // Taken from the original in world space, because the copy gets another parent,
                // under which the same local place would land elsewhere.
                const engine::Vector3 at = booster->transform().position();
                if (engine::GameObject* copy = engine::Instantiate(*booster, layer, false)) {
                    tempBooster = engine::Ref<engine::GameObject>(copy);
                    copy->transform().SetPosition(at);
                    if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy->transform())) {
                        // With both anchors on one point the size delta is the size itself, so the
                        // copy is 120 by 120 whatever its parent measures. Changing anchors can
                        // shift the rectangle, hence the second SetPosition after it.
                        rect->SetAnchorMin({0.5f, 0.5f});
                        rect->SetAnchorMax({0.5f, 0.5f});
                        rect->SetSizeDelta({120, 120});
                        copy->transform().SetPosition(at);
                    }
                    if (auto* item = copy->GetComponent<BoosterItem>()) {
                        // The copy shows the amount that step 2 gives the real button.
                        item->SetAmount(3);
                        if (item->amountLbl) item->amountLbl->text = "3";
                    }
                    TutorialGesture* hand = tutController ? tutController->gesture.get() : nullptr;
                    // The tap starts 50 below the button and rises by 25: for a button at y = 400
                    // the hand moves between 350 and 375. The routine is skipped when there is no
                    // hand.
                    if (hand)
                        StartRoutine(hand->PlayHandGesture(0.75f, at + engine::Vector3(0, -50, 0),
                                                           TutorialGestureType::touch, 25));
                }
            } else {
                engine::Log::Warning("Tutorial: the booster lesson finds no booster button");
            }
            if (driver) driver->isTrue = true;
            DarkOn();
            DarkIn();
            break;
        }
        case 2: {
            if (driver) driver->isTrue = false;
            // The copy goes before the real button is pressed, and the reference is cleared so
            // that nothing keeps pointing at the destroyed object.
            if (tempBooster) engine::Object::Destroy(tempBooster.get());
            tempBooster.reset();
            // The press goes to the real button, not the copy. The stored amount and the shown one
            // are both set to 3 before OnClick, so that the click finds a booster to use even if
            // the player had none.
            if (BoosterItem* item = booster ? booster->GetComponent<BoosterItem>() : nullptr) {
                if (UserData::instance) UserData::instance->SetBoosterAmount(item->type, 3);
                item->SetAmount(3);
                item->OnClick();
            }
            ClosePanel();
            FinishAfter(1);
            PartsAfter(false, 0.3f);
            HandDisabled();
            break;
        }
        default:
            break;
    }
}
