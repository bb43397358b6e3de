/*
 * Turns an object from one set of angles to another; Start records the angles that Stop puts back,
 * so it must run before Play, which calls Stop.
 */
#include "ui/tween/MyTweenRotation.h"

#include "engine/tween/Tweens.h"

void MyTweenRotation::Start() {
    oriAngles = transform().eulerAngles();
    if (playOnAwake) Play(nullptr);
}

void MyTweenRotation::Stop() {
    engine::Tweens::Kill(transform());
    transform().SetEulerAngles(oriAngles);
}

void MyTweenRotation::Play(Callback callBack) {
    Stop();
    // Has to follow Stop, which has just written the starting angles.
    transform().SetEulerAngles(from);
    auto& tw = engine::Tweens::Rotate(transform(), to, duration, engine::RotateMode::Fast);
    tw.SetRelative(relative).SetLoops(loop, loopType);
    if (callBack) tw.OnComplete(std::move(callBack));
}

void MyTweenRotation::PlayForward(Callback callback) {
    // Tweens here always run forwards.
    Play(std::move(callback));
}
