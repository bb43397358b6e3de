/*
 * Pauses a flight for one full turn. Setup starts a timed wait, after which OnStopObject saves the
 * velocities, takes the body out of the simulation and starts a value tween that reports to
 * OnUpdateRotate and OnCompleteRotate. The latter gives the saved motion back. Halt and OnDespawn
 * both end a spin early, and isRun makes them do nothing unless Setup has started one.
 */
#include "world/bottles/BottleTween.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/ValueTween.h"

// The tween is given its callbacks as strings, so the names registered here must match those
// passed to "onupdate" and "oncomplete".
void BottleTween::Register() {
    engine::Reflect<BottleTween>("BottleTween")
        .Base<engine::Behaviour>()
        .Method("OnUpdateRotate", &BottleTween::OnUpdateRotate)
        .Method("OnCompleteRotate", &BottleTween::OnCompleteRotate);
}

void BottleTween::Setup() {
    if (tweenBegin == 0) return;
    rig = GetComponent<engine::Rigidbody2D>();
    if (!rig) return;
    isRun = true;
    StartRoutine("OnStopObject", OnStopObject(tweenBegin));
}

engine::Routine BottleTween::OnStopObject(float afterTime) {
    co_await engine::WaitForSeconds(afterTime);
    if (!rig) co_return;
    // Read before the body is put to sleep, because these are the values the flight resumes with.
    mVelocity = rig->velocity();
    mAngVelocity = rig->angularVelocity();
    rig->Sleep();
    rig->SetIsKinematic(true);
    _angleRotate = transform().localEulerAngles().z;
    // The turn follows the flight: from 30 degrees a bottle moving right goes to -330, clockwise,
    // and one moving left or straight up goes to 390.
    const float to = mVelocity.x > 0 ? _angleRotate - 360 : _angleRotate + 360;
    engine::ValueTween::ValueTo(gameObject(), engine::TweenArgs()
                                                  .Set("name", TweenName)
                                                  .Set("from", _angleRotate)
                                                  .Set("to", to)
                                                  .Set("time", tweenLife)
                                                  .Set("easetype", "Linear")
                                                  .Set("onupdate", "OnUpdateRotate")
                                                  .Set("oncomplete", "OnCompleteRotate"));
}

void BottleTween::OnUpdateRotate(float value) {
    const engine::Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, value});
}

void BottleTween::OnCompleteRotate() {
    if (!rig) return;
    rig->WakeUp();
    rig->SetIsKinematic(false);
    rig->SetVelocity(mVelocity);
    rig->SetAngularVelocity(mAngVelocity);
}

void BottleTween::Halt() {
    if (!isRun) return;
    isRun = false;
    // The spin may still be waiting or already turning, so both the routine and the tween are
    // stopped.
    StopRoutine("OnStopObject");
    engine::ValueTween::Stop(gameObject(), TweenName);
}

void BottleTween::OnDespawn() {
    if (!isRun) return;
    isRun = false;
    StopRoutine("OnStopObject");
    // A turn cut short would leave the body asleep and kinematic, so it is woken and made dynamic
    // before the bottle is used again.
    OnCompleteRotate();
    engine::ValueTween::Stop(gameObject(), TweenName);
}
