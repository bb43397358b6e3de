#pragma once
// The base component of objects carried in bottles (cats, dogs, bones, bombs, fog).
#include <string>
#include <vector>

#include "app/SoundName.h"
#include "engine/core/Math.h"
#include "world/bottles/ObjectBaseHandler.h"

class InBottleObject : public ObjectBaseHandler {
  public:
    BottleType bType = BottleType::None;  // kind of the bottle that released it
    int score = 0;                        // points the releasing crash scored
    std::vector<SoundName> sounds;        // one is played at init

    // Right after the pool hands the object out: id, kind, score, local position, layer 13,
    // one of its sounds.
    virtual void init(const std::string& _id, const engine::Vector3& pos, int _score,
                      BottleType bType);
    // Back to the pool.
    virtual void OnDespawn();

    // Carried objects leave play once outside the play area.
    void Update() override;
};
