// The kite cat: it hovers where its bottle broke, and "OnStartFly" lets it fall two seconds
// later with a sideways push ("Fall"), then it lands and stands.
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"
#include "engine/render/AnimationClip.h"

namespace assets::animators {
namespace {

ClipPtr HoverClip() {
    auto clip = std::make_shared<engine::AnimationClip>("MeoDieu_Hover", 2.5f, false);
    clip->SetCurve("Body", engine::ClipProperty::LocalPositionY,
                   {{0, 0}, {0.6f, 0.25f}, {1.2f, 0}, {1.8f, 0.25f}, {2.4f, 0}});
    clip->AddEvent({0.02f, "OnStartFly", {}});
    return clip;
}

ClipPtr FallClip() {
    auto clip = std::make_shared<engine::AnimationClip>("MeoDieu_Fall", 0.5f, true);
    clip->SetCurve("Body", engine::ClipProperty::LocalEulerZ, {{0, -10}, {0.25f, 10}, {0.5f, -10}});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MeoDieu() {
    auto c = std::make_shared<engine::AnimatorController>("MeoDieu");
    AddAnimalParameters(*c);
    c->AddParameter("Fall", engine::AnimatorParameterType::Trigger);
    AddLifeStates(*c, HoverClip(), WalkClip("MeoDieu_Stand", 1.0f, 0.03f), {});
    c->AddState("Fall", FallClip());
    c->AddTransition("Drop", "Fall").When(engine::AnimatorConditionMode::If, "Fall");
    c->AddTransition("Fall", "Land").When(engine::AnimatorConditionMode::If, "Plane");
    return c;
}

}  // namespace assets::animators
