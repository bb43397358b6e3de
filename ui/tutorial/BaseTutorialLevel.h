#pragma once
// A lesson's script: advanced one step per OnNextQueue.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TutorialController;

class BaseTutorialLevel : public engine::Behaviour {
  public:
    int level = 0;
    engine::Ref<TutorialController> tutController;
    int queue = 0;

    int Queue() const { return queue; }
    virtual void OnStart(TutorialController* controller);
    virtual void OnUpdate() {}
    virtual void OnNextQueue() { ++queue; }
};

// The dog lesson: the first dog that lands is its dog.
class TutorialLevel12 : public BaseTutorialLevel {
  public:
    engine::Ref<engine::Transform> energy;
    engine::Ref<engine::Transform> currentDog;
};
