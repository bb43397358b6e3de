#pragma once
// The fog a fog-stream bottle releases; one at a time, lengthened by later fog-stream bottles.
#include "engine/core/Ref.h"
#include "world/bottles/InBottleObject.h"

class FogHandler : public InBottleObject {
  public:
    static constexpr float timeBase = 10.0f;
    static constexpr int kLayer = 8;
    float time = 10;  // seconds of fog left
    inline static engine::Ref<FogHandler> curFog;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void Update() override;

  private:
    engine::Routine WaitToDespawn();
};
