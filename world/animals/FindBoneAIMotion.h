#pragma once
// A crossing walker that steers toward its bone.
#include "engine/core/Ref.h"
#include "world/animals/DoubleCrossMotion.h"

class BoneHanlder;

class FindBoneAIMotion : public DoubleCrossMotion {
  public:
    float timeFindGoal = 0.3f;
    float timeFindGoalRun = 0;
    engine::Ref<BoneHanlder> boneTarget;

    // The bone step runs while the motion plays; the crossing walk alone never reaches it.
    void OnRun() override;
    void OnUpdate() override;
    void Reset() override { boneTarget = nullptr; }
    // The bone still on the field, or null.
    BoneHanlder* LiveBone() const;

  private:
    void BoneStep();
};
