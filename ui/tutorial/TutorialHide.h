#pragma once
// The full-screen tap catcher of a lesson: a press advances the lesson.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

class TutorialHide : public engine::Behaviour, public engine::PointerDownHandler {
  public:
    void OnActive(bool value) { gameObject().SetActive(value); }
    void OnPointerDown(engine::PointerEventData& e) override;
};
