#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "app/ScreenImage.h"

// Flickers the screen image on its own object: a new random colour (each channel 0.1 to
// 0.9, opaque) every 0.1 s. Does nothing on an object without a screen image.
class RandomizeColor : public engine::Behaviour {
  public:
    RandomizeColor();
    void Start() override;
    void Update() override;
    void Seed(std::uint32_t seed) { random.seed(seed); }

    engine::Ref<ScreenImage> me;
    float count = 0;

  private:
    std::mt19937 random;
};
