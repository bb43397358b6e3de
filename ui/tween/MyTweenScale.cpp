/*
 * Scales an object from `from` to `to`, with two ways to call back. Play with a callback alone
 * reports the tween's own completion, while the delayed form runs a routine that counts time
 * instead.
 */
#include "ui/tween/MyTweenScale.h"

#include "engine/tween/Tweens.h"

using engine::Tweens;
using engine::Vector3;

void MyTweenScale::Start() {
    if (playOnAwake) Play(nullptr);
}

void MyTweenScale::Stop() {
    Tweens::Kill(transform());
    transform().SetLocalScale(Vector3::one());
}

// The ease is applied just to a ping-pong tween started with withEase; other runs keep the tween's
// default.
void MyTweenScale::StartTween(bool withEase, Callback onDone) {
    auto& tw = Tweens::Scale(transform(), to, duration);
    if (isPingPong) {
        tw.SetLoops(numLoop, engine::LoopType::Yoyo);
        if (withEase) tw.SetEase(ease);
    } else {
        tw.SetLoops(numLoop, engine::LoopType::Restart);
    }
    if (onDone) tw.OnComplete(std::move(onDone));
}

void MyTweenScale::Play(Callback callback) {
    Stop();
    // After Stop, which sets the scale to one.
    transform().SetLocalScale(Vector3(from, from, from));
    StartTween(true, std::move(callback));
}

void MyTweenScale::Play(float delayAtCallback, Callback callback) {
    StartRoutine(PlayWithDelayCallback(delayAtCallback, std::move(callback)));
}

engine::Routine MyTweenScale::PlayWithDelayCallback(float delay, Callback callback) {
    Stop();
    transform().SetLocalScale(Vector3(from, from, from));
    StartTween(false, nullptr);
    // Counts one duration whatever numLoop is: a delay of 0.2 and a duration of 0.3 call back at
    // 0.5 s, though three loops last 0.9 s.
    co_await engine::WaitForSeconds(delay + duration);
    if (callback) callback();
}
