#pragma once
#include <cstdint>
#include <random>

#include "app/ManualSingletonMono.h"

// The boot component: frame settings when created, then the overlay onto the title scene.
// It never registers as a singleton.
class ZQSystem : public ManualSingletonMono<ZQSystem> {
  public:
    ZQSystem();
    void Awake() override;
    void Start() override;
    void CalculateBound();
    bool IsEnableCheat() const { return enableCheat; }

    float boundBottom = 0, boundLeft = 0, boundTop = 0, boundRight = 0;

  private:
    std::mt19937 randomGenerator;
    bool enableCheat = true;
};

// Placed in the scenes after boot: when the persistent "SceneManager" object is missing (the
// scene was opened on its own), goes back to the title scene.
class ZQAutoSplash : public engine::Behaviour {
  public:
    void Awake() override;
};
