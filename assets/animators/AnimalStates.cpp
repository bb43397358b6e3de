/*
 * Fills a controller that the caller has already created: the shared parameters go in first, then
 * AddLifeStates adds the life cycle and wires the reactions into it. The clip helpers make a new
 * clip on each call, so controllers built from them share none. Transitions find states and
 * parameters by string, so the spellings here must match those used in the animals' own builders.
 */
#include "assets/animators/AnimalStates.h"

#include "world/animals/AnimalStateBehaviours.h"

namespace assets::animators {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::ClipProperty;

void AddAnimalParameters(engine::AnimatorController& c) {
    for (const char* t : {"Plane", "Stand", "Catch", "Run", "Catch_Stand", "isHit", "MilkHit",
                          "Hit", "StopHit", "Catch_MTruiLong", "RunToBone", "GetBone", "isKick"})
        c.AddParameter(t, AnimatorParameterType::Trigger);
    c.AddParameter("factorSpeed", AnimatorParameterType::Float, 1);
}

ClipPtr EventClip(std::string name, float length, bool loop, std::string event, float at) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), length, loop);
    if (!event.empty()) clip->AddEvent({at, std::move(event), {}});
    return clip;
}

ClipPtr WalkClip(std::string name, float length, float bob) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), length, true);
    // Two bobs per loop, with the last key equal to the first so the loop has no jump. A length of
    // 0.5 and a bob of 0.05 put the peaks at 0.125 and 0.375 seconds.
    clip->SetCurve(
        "Body", ClipProperty::LocalPositionY,
        {{0, 0}, {length * 0.25f, bob}, {length * 0.5f, 0}, {length * 0.75f, bob}, {length, 0}});
    return clip;
}

ClipPtr LandClip(std::string name) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), 0.5f, false);
    clip->SetCurve("Body", ClipProperty::LocalScaleY, {{0, 0.7f}, {0.25f, 1.1f}, {0.5f, 1}});
    clip->SetCurve("Body", ClipProperty::LocalScaleX, {{0, 1.2f}, {0.25f, 0.95f}, {0.5f, 1}});
    return clip;
}

ClipPtr ShakeClip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), length, loop);
    clip->SetCurve("Body", ClipProperty::LocalEulerZ,
                   {{0, 0}, {length * 0.25f, 12}, {length * 0.75f, -12}, {length, 0}});
    return clip;
}

void AddLifeStates(engine::AnimatorController& c, ClipPtr drop, ClipPtr run,
                   std::vector<Reaction> reactions) {
    c.AddState("Drop", std::move(drop));
    c.AddState("Land", LandClip(c.name() + "_Land")).AddBehaviour<EnterLandingAnimtion>();
    auto& running = c.AddState("Run", std::move(run));
    running.speedParameter = "factorSpeed";
    running.AddBehaviour<EnterRunningAnimation>();
    c.AddTransition("Drop", "Land").When(AnimatorConditionMode::If, "Plane");
    c.AddTransition("Land", "Run").AtExitTime(1.0f);

    reactions.insert(reactions.begin(),
                     Reaction{"Stand", "Stand", WalkClip(c.name() + "_Stand", 1.0f, 0.02f)});
    for (const Reaction& r : reactions)
        c.AddState(r.state, r.clip);
    // Every reaction joins this list before any transition is made, so reactions can interrupt one
    // another whatever their order. The dog has eight of its own plus "Stand", which gives eleven
    // states here and ten ways into each reaction, its own state being skipped.
    std::vector<std::string> awake = {"Land", "Run"};
    for (const Reaction& r : reactions)
        awake.push_back(r.state);
    for (const Reaction& r : reactions) {
        for (const std::string& from : awake)
            if (from != r.state)
                c.AddTransition(from, r.state).When(AnimatorConditionMode::If, r.trigger);
        // A returning reaction leaves after one full play of its clip; the others hold until "Run"
        // is set. A reaction that is itself entered on "Run" gets no way back, as one trigger
        // would both enter and leave it.
        if (r.returns)
            c.AddTransition(r.state, "Run").AtExitTime(1.0f);
        else if (r.trigger != "Run")
            c.AddTransition(r.state, "Run").When(AnimatorConditionMode::If, "Run");
    }
}

}  // namespace assets::animators
