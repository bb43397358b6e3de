#pragma once
// The pieces every animal controller is made of: the drop, the one-second landing that hands
// over to the running phase, the running loop and the reactions. Clips move the child "Body"
// (the picture).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

namespace assets::animators {

using ClipPtr = std::shared_ptr<engine::AnimationClip>;

// A state entered on `trigger`; it goes back to "Run" on "Run", or at its end when `returns`.
struct Reaction {
    std::string state;
    std::string trigger;
    ClipPtr clip;
    bool returns = false;
};

// The parameters animals use: every trigger of their table and "factorSpeed".
void AddAnimalParameters(engine::AnimatorController& c);
// A clip that calls `event` by name `at` seconds in (no event when empty).
ClipPtr EventClip(std::string name, float length, bool loop, std::string event = {},
                  float at = 0.02f);
// A looping body bob: the walk of a four-legged placeholder.
ClipPtr WalkClip(std::string name, float length, float bob);
// A squash on touching down.
ClipPtr LandClip(std::string name);
// A shake of the body (hit, caught, scared).
ClipPtr ShakeClip(std::string name, float length, bool loop);
// "Drop" (default, `drop` clip) -> "Land" on "Plane" -> "Run" once the landing ends, then the
// reactions ("Stand" always among them). Reactions are entered from every state but the drop:
// an animal still in the air keeps its way to the landing, which starts its running phase.
void AddLifeStates(engine::AnimatorController& c, ClipPtr drop, ClipPtr run,
                   std::vector<Reaction> reactions);

}  // namespace assets::animators
