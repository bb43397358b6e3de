#include "ui/tutorial/BaseTutorialLevel.h"

#include "ui/tutorial/TutorialController.h"

void BaseTutorialLevel::OnStart(TutorialController* controller) {
    tutController = engine::Ref<TutorialController>(controller);
    queue = 0;
}
