#pragma once
// The state machine an Animator runs: parameters, states with clips and behaviours, and
// transitions. One layer; transitions are immediate (no blending).
//
//   auto c = std::make_shared<AnimatorController>("Cat");
//   c->AddParameter("Plane", AnimatorParameterType::Trigger);
//   c->AddState("Fall", fallClip);
//   c->AddState("Land", landClip).AddBehaviour<EnterLandingAnimtion>();
//   c->AddTransition("Fall", "Land").When(AnimatorConditionMode::If, "Plane");
//   c->AddTransition("Land", "Run").AtExitTime(1.0f);
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/StateMachineBehaviour.h"

namespace engine {

ENGINE_ENUM(AnimatorParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)
ENGINE_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6,
            NotEqual = 7)

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// From `from` ("" for any state) to `to`. It fires when all its conditions hold and, with an
// exit time, once the state's normalised time has reached it. Triggers it uses are consumed.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter,
                             float threshold = 0) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& AtExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;  // may be empty: the state lasts 1 s
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying `speed`, when set
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;

    // The behaviour is made per animator; `configure` sets its fields.
    template <typename B>
    AnimatorState& AddBehaviour(std::function<void(B&)> configure = {}) {
        behaviours.push_back([configure]() -> std::unique_ptr<StateMachineBehaviour> {
            auto b = std::make_unique<B>();
            if (configure) configure(*b);
            return b;
        });
        return *this;
    }
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "controller") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type,
                                     float defaultValue = 0);
    // The first state added is the default one unless SetDefaultState names another.
    AnimatorState& AddState(std::string name,
                            std::shared_ptr<const AnimationClip> motion = nullptr);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) {
        return AddTransition("", std::move(to));
    }

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    int FindState(std::string_view name) const;
    int defaultStateIndex() const;

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;  // stable: AddState answers a reference
    std::deque<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
