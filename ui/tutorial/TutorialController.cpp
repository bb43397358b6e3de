#include "ui/tutorial/TutorialController.h"

#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/Tutorial.h"

void TutorialController::OnStart(Tutorial* driver) {
    tutorial = engine::Ref<Tutorial>(driver);
    InitCurentTut();
}

void TutorialController::InitCurentTut() {
    if (!tutorial) return;
    for (auto& script : tuts) {
        if (!script || script->level != tutorial->Level()) continue;
        currentTut = script;
        script->OnStart(this);
        return;
    }
}

void TutorialController::OnUpdate() {
    if (currentTut) currentTut->OnUpdate();
}

void TutorialController::OnNextQueue() {
    if (currentTut) currentTut->OnNextQueue();
}
