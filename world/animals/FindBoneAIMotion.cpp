/*
 * Steers a dog to its bone on top of the crossing walk: every timeFindGoal seconds the heading is
 * set afresh from the bone's position. Once the bone is gone, the dog is sent off through
 * EatBoneToGoOut.
 */
#include "world/animals/FindBoneAIMotion.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "world/animals/BoneHanlder.h"
#include "world/animals/DogHandler.h"

void FindBoneAIMotion::OnRun() {
    if (isPlaying) BoneStep();
}

void FindBoneAIMotion::OnUpdate() {
    engine::Log::Error("Vo tu day");
    BoneStep();
}

BoneHanlder* FindBoneAIMotion::LiveBone() const {
    BoneHanlder* b = boneTarget.get();
    // A bone back in the pool is gone from the field.
    return b && b->gameObject().activeInHierarchy() ? b : nullptr;
}

void FindBoneAIMotion::BoneStep() {
    CrossStep();
    timeFindGoalRun += engine::Time::deltaTime();
    if (timeFindGoalRun < timeFindGoal) return;
    timeFindGoalRun = 0;
    if (BoneHanlder* bone = LiveBone()) {
        if (engine::Rigidbody2D* rb = body()) rb->SetVelocity({});
        const float dx = bone->transform().localPosition().x - transform().localPosition().x;
        // Only the side matters: a bone at 3 and a dog at 1 give 2, so right. A difference of 0
        // counts as left.
        RotateToMove(dx > 0 ? eMoveDirect::Move_Right : eMoveDirect::Move_Left);
    } else if (DogHandler* dog = gameObject().GetComponent<DogHandler>()) {
        dog->EatBoneToGoOut();
    }
}
