#pragma once
// Holds the visual parts and the scripts of the scene's lessons and switches them together.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BaseTutorialLevel;
class Tutorial;

class TutorialController : public engine::Behaviour {
  public:
    std::vector<engine::Ref<BaseTutorialLevel>> tuts;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<BaseTutorialLevel> currentTut;

    BaseTutorialLevel* CurrentTut() const { return currentTut.get(); }
    void OnStart(Tutorial* driver);
    // The first script whose level is the driver's becomes current.
    void InitCurentTut();
    void StartAllComponent(bool value) {}
    void OnActiveComponent(bool value) {}
    void OnUpdate();
    void OnNextQueue();
};
