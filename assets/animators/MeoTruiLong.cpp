// The hairless cat: each step moves the picture ahead and "CatWalk" brings the cat after it.
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"
#include "engine/render/AnimationClip.h"

namespace assets::animators {
namespace {

ClipPtr StepClip() {
    auto clip = std::make_shared<engine::AnimationClip>("MeoTruiLong_Step", 1.0f, true);
    clip->SetCurve("Body", engine::ClipProperty::LocalPositionX,
                   {{0, 0}, {0.85f, 0.6f}, {0.9f, 0.6f}, {0.92f, 0}, {1.0f, 0}});
    clip->SetCurve("Body", engine::ClipProperty::LocalScaleX,
                   {{0, 1}, {0.4f, 1.25f}, {0.85f, 0.9f}, {1.0f, 1}});
    clip->AddEvent({0.9f, "CatWalk", {}});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MeoTruiLong() {
    auto c = std::make_shared<engine::AnimatorController>("MeoTruiLong");
    AddAnimalParameters(*c);
    AddLifeStates(*c, EventClip("MeoTruiLong_Drop", 0.3f, false, "onStartGravity"), StepClip(), {});
    return c;
}

}  // namespace assets::animators
