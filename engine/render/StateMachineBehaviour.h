#pragma once
// Script objects attached to animator states: the animator calls OnStateEnter when a state
// is entered, OnStateUpdate after each step in it and OnStateExit when it is left. Each
// animator gets its own instances, made when its controller is set; they live as long as the
// animator (so a Ref to one stays good across deactivation and reuse).
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    float length = 0;  // seconds of one pass at speed 1 (the clip's length; 1 without a clip)
    float normalizedTime = 0;   // passes done: 0.5 half way through the first, 2.25 into the third
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // from its speed parameter, when it has one
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class StateMachineBehaviour : public Object {
  public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
};

}  // namespace engine
