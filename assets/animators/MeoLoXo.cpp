// The spring cat: each bounce ends with "Jump", the next push.
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"
#include "engine/render/AnimationClip.h"

namespace assets::animators {
namespace {

// The height starts and ends at 0.8, so the loop joins without a jump. "Jump" comes at 0.95, just
// before the body is fully squashed again.
ClipPtr BounceClip() {
    auto clip = std::make_shared<engine::AnimationClip>("MeoLoXo_Bounce", 1.0f, true);
    clip->SetCurve("Body", engine::ClipProperty::LocalScaleY,
                   {{0, 0.8f}, {0.15f, 1.15f}, {0.8f, 1}, {1.0f, 0.8f}});
    clip->AddEvent({0.95f, "Jump", {}});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MeoLoXo() {
    auto c = std::make_shared<engine::AnimatorController>("MeoLoXo");
    AddAnimalParameters(*c);
    // The bounce takes the place of the walk in "Run", so it starts after the landing and repeats
    // until "Stand" interrupts it.
    AddLifeStates(*c, EventClip("MeoLoXo_Drop", 0.3f, false, "onStartGravity"), BounceClip(), {});
    return c;
}

}  // namespace assets::animators
