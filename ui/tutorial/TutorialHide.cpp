/*
 * Hands a press to the tutorial driver; without one, the press is dropped.
 */
#include "ui/tutorial/TutorialHide.h"

#include "ui/tutorial/Tutorial.h"

void TutorialHide::OnPointerDown(engine::PointerEventData&) {
    if (Tutorial* driver = Tutorial::instance.get()) driver->NextQueue();
}
