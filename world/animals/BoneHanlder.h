#pragma once
// A bone on the field: dogs choose among the listed bones and leave once they have eaten one.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "world/bottles/InBottleObject.h"

class BoneHanlder : public InBottleObject {
  public:
    BoneHanlder() { type = eTypeObject::Bone; }

    // The bones dogs may still choose.
    inline static std::vector<engine::Ref<BoneHanlder>> boneList;

    bool isChossen = false;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    // A parked bone is no longer one to choose.
    void OnDespawn() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    engine::Routine WaitToDespawn();

    static void Remove(const BoneHanlder* bone);
    static bool Listed(const BoneHanlder* bone);
};
