// The rocket cat: half a second after landing it takes off ("StartMoveCircle").
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"
#include "engine/render/AnimationClip.h"

namespace assets::animators {
namespace {

ClipPtr LaunchClip() {
    auto clip = std::make_shared<engine::AnimationClip>("MeoTenLua_Launch", 0.6f, false);
    clip->SetCurve("Body", engine::ClipProperty::LocalScaleY,
                   {{0, 1}, {0.45f, 0.75f}, {0.6f, 1.2f}});
    // The call falls between the deepest crouch at 0.45 and the full stretch at 0.6, so the push
    // starts as the body springs up.
    clip->AddEvent({0.5f, "StartMoveCircle", {}});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MeoTenLua() {
    auto c = std::make_shared<engine::AnimatorController>("MeoTenLua");
    AddAnimalParameters(*c);
    // The launch fills the "Run" state but does not loop, so one play of it calls the event once.
    AddLifeStates(*c, EventClip("MeoTenLua_Drop", 0.3f, false, "onStartGravity"), LaunchClip(), {});
    return c;
}

}  // namespace assets::animators
