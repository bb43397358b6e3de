/*
 * Adjusts playback speed while the landing or running state is active, and reports the end of the
 * state to listeners.
 */
#include "world/animals/AnimalStateBehaviours.h"

#include "engine/render/Animator.h"

void AnimalStateTimer::EndState() {
    if (isCallback) callbackEndAnim.Invoke();
}

void EnterLandingAnimtion::OnStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& state, int) {
    // Landing changes the speed of the whole animator, while running sets only the factorSpeed
    // parameter.
    animator.SetSpeed(Rate(state));
}

void EnterLandingAnimtion::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                       int) {
    // Listeners run first, while the landing speed is still in force.
    EndState();
    animator.SetSpeed(1);
}

void EnterRunningAnimation::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& state, int) {
    animator.SetFloat("factorSpeed", Rate(state));
}

void EnterRunningAnimation::OnStateExit(engine::Animator& animator,
                                        const engine::AnimatorStateInfo&, int) {
    EndState();
    animator.SetFloat("factorSpeed", 1);
}
