#pragma once
// Bomb bottles: the level bomb and the minus bomb (told apart by the instance name), the
// sticky area hold, and a kinematic, still body while parked.
#include "world/bottles/BottleHanlder.h"

class BottleBoomHandler : public BottleHanlder {
  public:
    static constexpr const char* kMinusBombInstance = "bottleLiquidBoom5b(Clone)";

    void Init() override;
    void OnDespawn() override;
    void onCrash(bool createInBottleObject, bool isLightning, eUseful usefulLighning) override;
    void OnCollision(engine::Collider2D& col) override;
};
