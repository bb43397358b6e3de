// A dog: it is already falling when it leaves the bottle (its init starts gravity). The
// "RunToBone" clip plays the dog's current motion, which is its find-bone motion once it has
// chosen a bone, or its leaving motion once a scare has sent it off. Eating removes the bone.
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"
#include "engine/render/AnimationClip.h"

namespace assets::animators {
namespace {

ClipPtr KickClip() {
    auto clip = std::make_shared<engine::AnimationClip>("Dog_Kicked", 0.5f, true);
    clip->SetCurve("Body", engine::ClipProperty::LocalEulerZ, {{0, 0}, {0.5f, 360}});
    return clip;
}

// The bone goes as the dog bites it ("OnDeSpawnBone").
ClipPtr EatClip() {
    ClipPtr clip = ShakeClip("Dog_GetBone", 0.3f, false);
    clip->AddEvent({0.1f, "OnDeSpawnBone", {}});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> Dog() {
    auto c = std::make_shared<engine::AnimatorController>("Dog");
    AddAnimalParameters(*c);
    AddLifeStates(
        *c, EventClip("Dog_Drop", 0.3f, false), WalkClip("Dog_Walk", 0.4f, 0.07f),
        {
            {"Catch", "Catch", ShakeClip("Dog_Catch", 0.8f, false), true},
            {"CatchStand", "Catch_Stand", ShakeClip("Dog_CatchStand", 0.8f, false), true},
            {"CatchLong", "Catch_MTruiLong", ShakeClip("Dog_CatchLong", 0.8f, false), true},
            {"Hit", "isHit", ShakeClip("Dog_Hit", 0.25f, true)},
            {"MilkHit", "MilkHit", ShakeClip("Dog_MilkHit", 0.25f, true)},
            {"Kicked", "isKick", KickClip()},
            {"RunToBone", "RunToBone",
             EventClip("Dog_RunToBone", 0.3f, false, "EndThrowBag", 0.05f), true},
            {"GetBone", "GetBone", EatClip(), true},
        });
    return c;
}

}  // namespace assets::animators
