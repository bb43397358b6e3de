/*
 * Builds ready-made transform tweens: a call wraps access to the transform, makes the tween in the
 * current world's TweenService and returns a reference for further settings. Nothing moves at the
 * call, as the start value is read when the delay ends. The reference does not keep the tween
 * alive, so code that needs it later should store a TweenHandle. The calls by target pass straight
 * to the same service.
 */
#include "engine/tween/Tweens.h"

#include <atomic>

namespace engine {
namespace {

template <typename T, typename Get, typename Set>
Tweener<T>& OnTransform(Transform& t, T to, float duration, Get get, Set set) {
    // Both lambdas hold this Ref by value and dereference it without a test. They depend on
    // SetTarget below, which makes the tween die with its transform.
    Ref<Transform> ref(&t);
    auto& tw = Tweens::To<T>([ref, get] { return get(*ref); },
                             [ref, set](const T& v) { set(*ref, v); }, to, duration);
    tw.SetTarget(t);
    return tw;
}

// v is a copy, so the caller's vector is unchanged: (1, 2, 3) with axis 1 and value 5 gives (1, 5,
// 3). An axis other than 0 or 1 means z, here and in Axis.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The setter reads the position again at each step and replaces one axis, so MoveX and MoveY can
// run together on one transform. LocalAxis and ScaleAxis work the same way.
Tweener<float>& WorldAxis(Transform& t, int axis, float to, float duration) {
    return OnTransform<float>(
        t, to, duration, [axis](Transform& tr) { return Axis(tr.position(), axis); },
        [axis](Transform& tr, float v) { tr.SetPosition(WithAxis(tr.position(), axis, v)); });
}

Tweener<float>& LocalAxis(Transform& t, int axis, float to, float duration) {
    return OnTransform<float>(
        t, to, duration, [axis](Transform& tr) { return Axis(tr.localPosition(), axis); },
        [axis](Transform& tr, float v) {
            tr.SetLocalPosition(WithAxis(tr.localPosition(), axis, v));
        });
}

Tweener<float>& ScaleAxis(Transform& t, int axis, float to, float duration) {
    return OnTransform<float>(
        t, to, duration, [axis](Transform& tr) { return Axis(tr.localScale(), axis); },
        [axis](Transform& tr, float v) { tr.SetLocalScale(WithAxis(tr.localScale(), axis, v)); });
}

// get and set work on the whole vector, so a running punch holds all three axes to its base, even
// an axis where punch is zero.
template <typename Get, typename Set>
PunchTweener& Punch(Transform& t, const Vector3& punch, float duration, int vibrato,
                    float elasticity, Get get, Set set) {
    Ref<Transform> ref(&t);
    auto& tw = Tweens::Service().Make<PunchTweener>([ref, get] { return get(*ref); },
                                                    [ref, set](const Vector3& v) { set(*ref, v); },
                                                    punch, duration, vibrato, elasticity);
    tw.SetTarget(t);
    return tw;
}

unsigned NextShakeSeed() {
    static std::atomic<unsigned> seed{0x5eed};
    // fetch_add returns the old value: the first shake gets 24301, the next 32220, and unsigned
    // arithmetic wraps on overflow. The start is fixed, so shakes made in the same order get the
    // same seeds in each run of the program.
    return seed.fetch_add(7919);
}

}  // namespace

TweenService& Tweens::Service() {
    // The world is looked up at each call, so a tween belongs to the world that is current when it
    // is made, and KillAll reaches that of the moment it is called.
    return World::Current().Service<TweenService>();
}

// Writes all three axes at each step, so it and a MoveX on the same transform compete for x.
Tweener<Vector3>& Tweens::Move(Transform& t, const Vector3& to, float duration) {
    return OnTransform<Vector3>(
        t, to, duration, [](Transform& tr) { return tr.position(); },
        [](Transform& tr, const Vector3& v) { tr.SetPosition(v); });
}

Tweener<Vector3>& Tweens::LocalMove(Transform& t, const Vector3& to, float duration) {
    return OnTransform<Vector3>(
        t, to, duration, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalPosition(v); });
}

Tweener<float>& Tweens::MoveX(Transform& t, float to, float d) {
    return WorldAxis(t, 0, to, d);
}
Tweener<float>& Tweens::MoveY(Transform& t, float to, float d) {
    return WorldAxis(t, 1, to, d);
}
Tweener<float>& Tweens::MoveZ(Transform& t, float to, float d) {
    return WorldAxis(t, 2, to, d);
}
Tweener<float>& Tweens::LocalMoveX(Transform& t, float to, float d) {
    return LocalAxis(t, 0, to, d);
}
Tweener<float>& Tweens::LocalMoveY(Transform& t, float to, float d) {
    return LocalAxis(t, 1, to, d);
}
Tweener<float>& Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return LocalAxis(t, 2, to, d);
}

Tweener<Vector3>& Tweens::Scale(Transform& t, const Vector3& to, float duration) {
    return OnTransform<Vector3>(
        t, to, duration, [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalScale(v); });
}

Tweener<Vector3>& Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}

Tweener<float>& Tweens::ScaleX(Transform& t, float to, float d) {
    return ScaleAxis(t, 0, to, d);
}
Tweener<float>& Tweens::ScaleY(Transform& t, float to, float d) {
    return ScaleAxis(t, 1, to, d);
}
Tweener<float>& Tweens::ScaleZ(Transform& t, float to, float d) {
    return ScaleAxis(t, 2, to, d);
}

// From 350 to 10 degrees on an axis, Fast moves the end to 370 and turns 20 forward; FastBeyond360
// turns back through 340.
RotateTweener& Tweens::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    Ref<Transform> ref(&t);
    auto& tw = Service().Make<RotateTweener>([ref] { return ref->eulerAngles(); },
                                             [ref](const Vector3& e) { ref->SetEulerAngles(e); },
                                             euler, duration, mode);
    tw.SetTarget(t);
    return tw;
}

RotateTweener& Tweens::LocalRotate(Transform& t, const Vector3& euler, float duration,
                                   RotateMode mode) {
    Ref<Transform> ref(&t);
    auto& tw = Service().Make<RotateTweener>(
        [ref] { return ref->localEulerAngles(); },
        [ref](const Vector3& e) { ref->SetLocalEulerAngles(e); }, euler, duration, mode);
    tw.SetTarget(t);
    return tw;
}

PunchTweener& Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato,
                                 float elasticity) {
    return Punch(
        t, punch, duration, vibrato, elasticity, [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalScale(v); });
}

PunchTweener& Tweens::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato,
                                    float elasticity) {
    return Punch(
        t, punch, duration, vibrato, elasticity,
        [](Transform& tr) { return tr.localEulerAngles(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalEulerAngles(v); });
}

PunchTweener& Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato,
                                    float elasticity) {
    return Punch(
        t, punch, duration, vibrato, elasticity, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalPosition(v); });
}

ShakeTween& Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
    // Zero strength on z keeps the shake in the local x and y axes.
    return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

ShakeTween& Tweens::ShakePosition(Transform& t, float duration, const Vector3& strength,
                                  int vibrato, float randomness, bool fadeOut) {
    // No SetTarget call is needed here, because the ShakeTween constructor makes the transform its
    // target.
    return Service().Make<ShakeTween>(t, duration, strength, vibrato, randomness, fadeOut,
                                      NextShakeSeed());
}

Sequence& Tweens::NewSequence() {
    // The sequence is itself a tween in the service's list. Tweens added to it gain a parent, and
    // the service drops them from its own list in its next update.
    return Service().Make<Sequence>();
}

int Tweens::Kill(const Object& target, bool complete) {
    return Service().Kill(target, complete);
}
int Tweens::KillAll(bool complete) {
    return Service().KillAll(complete);
}
int Tweens::Pause(const Object& target) {
    return Service().Pause(target);
}
int Tweens::Play(const Object& target) {
    return Service().Play(target);
}
int Tweens::PlayForward(const Object& target) {
    return Service().PlayForward(target);
}
bool Tweens::IsTweening(const Object& target) {
    return Service().IsTweening(target);
}

}  // namespace engine
