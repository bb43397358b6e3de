#pragma once
// Runs an AnimatorController on its object. Each step (in the animation phase, on scaled time
// unless `updateMode` says unscaled): a pending Play is applied, the current state advances by
// delta x speed x state speed (x its speed parameter), its clip is sampled, the clip events it
// passed are called by name, then the first transition that holds fires (any-state ones
// first): the old state's behaviours get OnStateExit, then the new state's OnStateEnter, the
// new state starts at time 0 and its clip is sampled there. One transition per step.
// Activation starts over: each time the animator is enabled, parameters return to their
// defaults and the default state is entered on the next step (a pooled object replays as new).
// Unknown parameter or state names are logged and ignored.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/render/AnimatorController.h"

namespace engine {

ENGINE_ENUM(AnimatorUpdateMode, int, Normal = 0, AnimatePhysics, UnscaledTime)

class Animator final : public Behaviour {
  public:
    Animator() = default;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Enters the state at the next step, at the normalised time given.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(std::string_view state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    template <typename T>
    T* GetBehaviour() const {
        for (const auto& list : behaviours_)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& list : behaviours_)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // One step by `delta` seconds (the animation service calls it; tests may too).
    void Step(float delta);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Param {
        AnimatorParameterType type;
        float value;
    };
    Param* FindParam(std::string_view name, const char* op);
    const Param* FindParam(std::string_view name, const char* op) const;
    void ResetParameters();
    bool Holds(const AnimatorCondition& c) const;
    const AnimatorTransition* NextTransition() const;
    void Consume(const AnimatorTransition& t);
    void Enter(int state, float normalizedTime);
    void Exit();
    AnimatorStateInfo InfoOf(int state) const;
    float StateLength(int state) const;
    float StateRate(int state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;  // in the controller's order
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    int current_ = -1;
    double time_ = 0;  // seconds into the current state at speed 1
    int pending_ = -1;
    float pendingTime_ = 0;
    float speed_ = 1.0f;
};

}  // namespace engine
