#pragma once
// The flash of a bomb: it shows for a moment and returns to the pool.
#include "world/bottles/InBottleObject.h"

class BoomHandler : public InBottleObject {
  public:
    static constexpr float kShowTime = 1.0f;
    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void Update() override {}
    void compeleteTween();

  private:
    engine::Routine EndFlash();
};
