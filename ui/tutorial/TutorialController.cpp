/*
 * Picks the lesson script whose level matches the driver's and passes updates, queue steps and
 * on/off switches to it and to the visual parts. OnStart has to come first, since the choice needs
 * the driver. While no script is current, updates and queue steps do nothing.
 */
#include "ui/tutorial/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/TutorialHide.h"
#include "ui/tutorial/UIDialouge.h"
#include "ui/tween/PanelTween.h"

void TutorialController::OnStart(Tutorial* driver) {
    tutorial = engine::Ref<Tutorial>(driver);
    if (dangerText) dangerText->gameObject().SetActive(false);
    InitCurentTut();
}

bool TutorialController::InitCurentTut() {
    if (!tutorial) return false;
    for (auto& script : tuts) {
        if (!script || script->level != tutorial->Level()) continue;
        // Made current before its OnStart, so that code reached from there already finds it
        // through the controller.
        currentTut = script;
        script->OnStart(this);
        if (gesture) gesture->OnStart();
        if (opacityUI) opacityUI->OnStart();
        if (uiDialouge) uiDialouge->OnStart(tutorial->Level());
        return true;
    }
    return false;
}

void TutorialController::StartAllComponent(bool value) {
    if (gesture) gesture->OnActive(value);
    if (uiDialouge) uiDialouge->OnActiveTapText(value);
    if (blbg)
        blbg->gameObject().SetActive(value);
    else
        engine::Log::Info("blbg is null!");
    // The full switch includes the smaller one, which leaves the hand, the tap text and the
    // background alone.
    OnActiveComponent(value);
}

void TutorialController::OnActiveComponent(bool value) {
    if (uiDialouge) uiDialouge->OnActive(value);
    if (tutHide) tutHide->OnActive(value);
    if (arrow)
        arrow->OnActive(value);
    else
        engine::Log::Info("arrow is null!");
}

void TutorialController::OnUpdate() {
    if (!currentTut) return;
    currentTut->OnUpdate();
    // Tested again because the update above may have ended the lesson and cleared the script.
    if (currentTut) currentTut->KeepPanelClear();
}

void TutorialController::OnNextQueue() {
    if (currentTut) currentTut->OnNextQueue();
}
