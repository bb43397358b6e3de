#pragma once
// The property tween engine's entry points, acting on the current world:
//
//   Tweens::Move(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Sequence& s = Tweens::NewSequence();
//   s.Append(Tweens::LocalMoveY(t, 0, 0.5f)).Append(Tweens::LocalMoveY(t, 5, 0.1f));
//   Tweens::Kill(transform(), /*complete=*/true);
//
// The references answered are for setting a tween up within the call: once a tween has
// ended the engine drops it. Keep a TweenHandle to refer to one later.
// Targets: transform tweens target the Transform, colour tweens the object whose colour they
// animate (a SpriteRenderer, a UI graphic); kill and pause by target match that exact object.
// Colour tweens work on any component with `Color color() const` and `SetColor(const Color&)`.
#include <concepts>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <typename G>
concept ColorTarget = std::derived_from<G, Object> && requires(G& g, const Color& c) {
    { g.color() } -> std::convertible_to<Color>;
    g.SetColor(c);
};

class Tweens {
  public:
    static TweenService& Service();

    // Any value through a getter and a setter; no target unless one is set.
    template <typename T>
    static Tweener<T>& To(std::function<T()> get, std::function<void(const T&)> set, T end,
                          float duration) {
        return Service().Make<Tweener<T>>(std::move(get), std::move(set), end, duration);
    }

    static Tweener<Vector3>& Move(Transform& t, const Vector3& to, float duration);
    static Tweener<Vector3>& LocalMove(Transform& t, const Vector3& to, float duration);
    static Tweener<float>& MoveX(Transform& t, float to, float duration);
    static Tweener<float>& MoveY(Transform& t, float to, float duration);
    static Tweener<float>& MoveZ(Transform& t, float to, float duration);
    static Tweener<float>& LocalMoveX(Transform& t, float to, float duration);
    static Tweener<float>& LocalMoveY(Transform& t, float to, float duration);
    static Tweener<float>& LocalMoveZ(Transform& t, float to, float duration);
    static Tweener<Vector3>& Scale(Transform& t, const Vector3& to, float duration);
    static Tweener<Vector3>& Scale(Transform& t, float to, float duration);
    static Tweener<float>& ScaleX(Transform& t, float to, float duration);
    static Tweener<float>& ScaleY(Transform& t, float to, float duration);
    static Tweener<float>& ScaleZ(Transform& t, float to, float duration);
    // World and local Euler angles.
    static RotateTweener& Rotate(Transform& t, const Vector3& euler, float duration,
                                 RotateMode mode = RotateMode::Fast);
    static RotateTweener& LocalRotate(Transform& t, const Vector3& euler, float duration,
                                      RotateMode mode = RotateMode::Fast);
    static PunchTweener& PunchScale(Transform& t, const Vector3& punch, float duration,
                                    int vibrato = 10, float elasticity = 1.0f);
    // Punches the local Euler angles.
    static PunchTweener& PunchRotation(Transform& t, const Vector3& punch, float duration,
                                       int vibrato = 10, float elasticity = 1.0f);
    static PunchTweener& PunchPosition(Transform& t, const Vector3& punch, float duration,
                                       int vibrato = 10, float elasticity = 1.0f);
    // Camera shake and the like: additive on the local position, back to the base at the end.
    static ShakeTween& ShakePosition(Transform& t, float duration, float strength = 1.0f,
                                     int vibrato = 10, float randomness = 90.0f,
                                     bool fadeOut = true);
    static ShakeTween& ShakePosition(Transform& t, float duration, const Vector3& strength,
                                     int vibrato = 10, float randomness = 90.0f,
                                     bool fadeOut = true);

    template <ColorTarget G>
    static Tweener<Color>& ColorTo(G& g, const Color& to, float duration) {
        Ref<G> ref(&g);
        auto& tw = To<Color>([ref] { return Color(ref->color()); },
                             [ref](const Color& c) { ref->SetColor(c); }, to, duration);
        tw.SetTarget(g);
        return tw;
    }
    // The alpha alone; red, green and blue are left as they are at each step.
    template <ColorTarget G>
    static Tweener<float>& Fade(G& g, float alpha, float duration) {
        Ref<G> ref(&g);
        auto& tw = To<float>([ref] { return Color(ref->color()).a; },
                             [ref](const float& a) {
                                 Color c = ref->color();
                                 c.a = a;
                                 ref->SetColor(c);
                             },
                             alpha, duration);
        tw.SetTarget(g);
        return tw;
    }

    static Sequence& NewSequence();

    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    // Plays the target's tweens on from where they are; answers how many.
    static int PlayForward(const Object& target);
    static bool IsTweening(const Object& target);
};

}  // namespace engine
