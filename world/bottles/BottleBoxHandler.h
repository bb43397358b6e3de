#pragma once
// The box: after its crash it stays on the field, opens, and leaves 2 s later. It is parked
// once, at the end of the opening, and is closed again for its next launch.
#include <string>

#include "engine/core/Ref.h"
#include "world/bottles/BottleHanlder.h"

namespace engine {
class Animator;
}

class BottleBoxHandler : public BottleHanlder {
  public:
    std::string groupCreatePrefab;
    engine::Ref<engine::Animator> boxAnimator;
    bool isOpen = false;

    void Awake() override { Init(); }
    void onCrash(bool createInBottleObject, bool isLightning, eUseful usefulLighning) override;
    void OnDespawn() override;

  private:
    engine::Routine ThrowBottle();
    engine::Routine EndOpening();
    // Still while it opens; dynamic again when it leaves.
    void Hold(bool hold);
};
