#include "ui/tutorial/BaseOpacityUI.h"

#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"

bool BaseOpacityUI::CanShow() const {
    Tutorial* driver = Tutorial::instance.get();
    if (!driver || !driver->tutController) return false;
    const BaseTutorialLevel* script = driver->tutController->CurrentTut();
    if (!script) return false;
    for (const auto& point : showPoints)
        if (point[0] == driver->Level() && point[1] == script->Queue()) return true;
    return false;
}
