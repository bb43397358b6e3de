#pragma once
// A visual shown for `timeLife` seconds of game time when an item or the lightning is used.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

class UseUserItemEffect : public engine::Behaviour {
  public:
    float timeLife = 1;
    engine::Ref<engine::Transform> effect;  // nothing reads it

    // Under `parent` at local zero with no rotation.
    void Run(engine::Transform& parent);
    // Under the HUD at (500, 100, 0).
    void Run();
    engine::Routine Live();

  private:
    void Show(engine::Transform& parent, const engine::Vector3& localPosition);
};
