#pragma once
// The base component of objects carried in bottles (cats, dogs, bones, bombs, fog).
#include <string>
#include <vector>

#include "app/SoundName.h"
#include "engine/core/Math.h"
#include "world/bottles/ObjectBaseHandler.h"

class InBottleObject : public ObjectBaseHandler {
  public:
    static constexpr int kLayer = 13;     // "InBottle_0"
    BottleType bType = BottleType::None;  // kind of the bottle that released it
    static constexpr float ForceYWhenInit = 0.0f;
    int score = 0;                  // points the releasing crash scored
    std::vector<SoundName> sounds;  // one plays at init

    // Called by the releasing bottle right after the pool handed the object out.
    virtual void init(const std::string& _id, const engine::Vector3& pos, int _score,
                      BottleType bType);
    // Back to the pool.
    virtual void OnDespawn();
    // Leaves the field through the pool when outside the play area.
    void Update() override;
};
