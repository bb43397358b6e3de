// The lucky-or-not cat: after two steps it draws its luck ("RandomLucky"), turns red or black
// and leaves ("EndRed", "EndBlack").
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"
#include "engine/render/AnimationClip.h"

namespace assets::animators {
namespace {

// The three colour channels start at 1 and reach the target halfway through, so red (1, 0.2, 0.2)
// keeps its first channel and fades the other two. With no later key, the tint has nothing further
// to change to.
ClipPtr TintClip(std::string name, float r, float g, float b, std::string end) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), 1.0f, false);
    clip->SetCurve("Body", engine::ClipProperty::ColorR, {{0, 1}, {0.5f, r}});
    clip->SetCurve("Body", engine::ClipProperty::ColorG, {{0, 1}, {0.5f, g}});
    clip->SetCurve("Body", engine::ClipProperty::ColorB, {{0, 1}, {0.5f, b}});
    clip->SetCurve("Body", engine::ClipProperty::LocalScaleY, {{0, 1}, {0.5f, 1.3f}, {0.9f, 0.2f}});
    // Called 0.2 seconds before the clip ends, while the body is still being squashed towards 0.2
    // of its height.
    clip->AddEvent({0.8f, std::move(end), {}});
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MeoHenXui() {
    auto c = std::make_shared<engine::AnimatorController>("MeoHenXui");
    AddAnimalParameters(*c);
    c->AddParameter("Red", engine::AnimatorParameterType::Trigger);
    c->AddParameter("Black", engine::AnimatorParameterType::Trigger);
    AddLifeStates(*c, EventClip("MeoHenXui_Drop", 0.3f, false, "onStartGravity"),
                  WalkClip("MeoHenXui_Walk", 0.5f, 0.05f), {});
    // Added outside the reaction list, so it has no way to "Run" or "Stand". It holds until the
    // "RandomLucky" handler's outcome sets "Red" or "Black", and those two states have no way out.
    c->AddState("Lucky", EventClip("MeoHenXui_Lucky", 0.4f, false, "RandomLucky", 0.05f));
    c->AddState("Red", TintClip("MeoHenXui_Red", 1, 0.2f, 0.2f, "EndRed"));
    c->AddState("Black", TintClip("MeoHenXui_Black", 0.15f, 0.15f, 0.15f, "EndBlack"));
    // Exit time counts plays of the clip: four loops of 0.5 seconds make two seconds of walking at
    // a speed factor of 1.
    c->AddTransition("Run", "Lucky").AtExitTime(4.0f);
    c->AddTransition("Lucky", "Red").When(engine::AnimatorConditionMode::If, "Red");
    c->AddTransition("Lucky", "Black").When(engine::AnimatorConditionMode::If, "Black");
    return c;
}

}  // namespace assets::animators
