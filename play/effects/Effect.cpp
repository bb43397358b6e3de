/*
 * Runs a timed effect as one coroutine: the before hook, the counting loop, then the after hook.
 * Starting again cancels the run in progress and counts from zero.
 */
#include "play/effects/Effect.h"

#include "engine/time/Time.h"
#include "play/LevelPlayLinks.h"

void Effect::Init(float Time, float value) {
    timeEffect = Time;
    Value = value;
}

void Effect::AddListener(std::function<void()> b, std::function<void()> e,
                         std::function<void()> a) {
    before = std::move(b);
    excuting = std::move(e);
    after = std::move(a);
}

void Effect::StartEffect(EffectParam) {
    if (run_.IsRunning()) StopRoutine(run_);
    duration = 0;
    run_ = StartRoutine(ImplementEffect());
}

void Effect::Interup() {
    // Read before the routines are stopped, since afterwards the handle would report no run and
    // the restore would be skipped.
    const bool wasRunning = run_.IsRunning();
    StopAllRoutines();
    isRunning = false;
    duration = 0;
    if (wasRunning) RestoreOnInterrupt();
}

bool Effect::PlayIsRunning() {
    return LevelPlayLinks::PlayRunning();
}

engine::Routine Effect::CountDuration() {
    // Because of <=, a time of 0 still waits at least one frame and calls the hook.
    while (duration <= timeEffect) {
        co_await engine::WaitForEndOfFrame();
        if (excuting) excuting();
        if (PlayIsRunning()) duration += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine Effect::ImplementEffect() {
    if (before) before();
    co_await CountDuration();
    duration = 0;
    if (after) after();
}
