/*
 * Both behaviours draw on one base that holds the speed factor, the end callback and a reference
 * to the animal, so their enter and exit handlers work from the same fields.
 */
#pragma once
// Behaviours of an animal's landing and running animator states: they time the state and
// report its end.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/StateMachineBehaviour.h"

class AnimalBaseHandler;

class AnimalStateTimer : public engine::StateMachineBehaviour {
  public:
    bool isClamp1s = true;  // the state lasts one second at factor 1
    bool isCallback = true;
    float FactorAnim = 1;
    engine::Event<> callbackEndAnim;
    engine::Ref<AnimalBaseHandler> refs;

  protected:
    float Rate(const engine::AnimatorStateInfo& state) const {
        // With FactorAnim 1 and the clamp on, a 2 s state gets rate 2 and so fits into one second.
        // With the clamp off the length plays no part and the rate is FactorAnim alone.
        return FactorAnim * (isClamp1s ? state.length : 1.0f);
    }
    void EndState();
};

class EnterLandingAnimtion : public AnimalStateTimer {
  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

class EnterRunningAnimation : public AnimalStateTimer {
  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};
