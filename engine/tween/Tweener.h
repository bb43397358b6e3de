#pragma once
// Tweens of one value through a getter and a setter, and the special kinds built on them:
// rotations (shortest way or beyond 360 degrees), punches and the additive shake.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Value arithmetic of the tweenable types.
template <typename T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Sub(const Color& a, const Color& b) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static Color Scale(const Color& a, float s) { return a * s; }
};

template <typename T>
class Tweener : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), endArg_(end) {}

    // Starts from `from` in place of the value found when the delay ends.
    Tweener& From(const T& from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : get_();
        end_ = relative_ ? TweenMath<T>::Add(start_, endArg_) : endArg_;
        Adjust(start_, end_);
    }
    virtual void Adjust(T& start, T& end) {}
    void Apply(int loop, float t) override {
        T v = TweenMath<T>::Lerp(start_, end_, EasedTime(t));
        if (loopType() == LoopType::Incremental && loop > 0)
            v = TweenMath<T>::Add(
                v, TweenMath<T>::Scale(TweenMath<T>::Sub(end_, start_), static_cast<float>(loop)));
        set_(v);
    }
    const Setter& setter() const { return set_; }

  private:
    Getter get_;
    Setter set_;
    T endArg_;
    T from_{};
    T start_{};
    T end_{};
    bool hasFrom_ = false;
};

ENGINE_ENUM(RotateMode, int, Fast = 0, FastBeyond360)

// Tweens Euler angles. Fast turns the shortest way to an absolute target (at most 180 degrees
// per axis); FastBeyond360 turns the whole way to the angles given, past full turns. Relative
// offsets are always turned by as given.
class RotateTweener final : public Tweener<Vector3> {
  public:
    RotateTweener(Getter get, Setter set, Vector3 end, float duration, RotateMode mode)
        : Tweener(std::move(get), std::move(set), end, duration), mode_(mode) {}

  protected:
    void Adjust(Vector3& start, Vector3& end) override {
        if (mode_ != RotateMode::Fast || relative_) return;
        end = {start.x + Mathf::DeltaAngle(start.x, end.x),
               start.y + Mathf::DeltaAngle(start.y, end.y),
               start.z + Mathf::DeltaAngle(start.z, end.z)};
    }

  private:
    RotateMode mode_;
};

// Swings a value around where it was, `vibrato` half swings, damped to rest exactly at the
// start; the backward swings are scaled by `elasticity` (0: never behind the start). Linear
// unless an ease is set.
class PunchTweener final : public Tweener<Vector3> {
  public:
    PunchTweener(Getter get, Setter set, Vector3 punch, float duration, int vibrato,
                 float elasticity);
    // The swing factor at normalised time t.
    static float Curve(float t, int vibrato, float elasticity);

  protected:
    void Startup() override;
    void Apply(int loop, float t) override;

  private:
    Vector3 punch_;
    Vector3 base_;
    int vibrato_;
    float elasticity_;
};

// Shakes a transform's local position by offsets that are added to (and at the end taken back
// from) whatever the position is, so it works beside other motion and always returns to the
// base. Strength per axis; `vibrato` changes of direction per second; `randomness` in degrees
// (0: straight back and forth); with `fadeOut` the offsets shrink to nothing.
class ShakeTween final : public Tween {
  public:
    ShakeTween(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
               bool fadeOut, unsigned seed);

  protected:
    void Startup() override;
    void Apply(int loop, float t) override;
    void Ended() override;

  private:
    void Offset(const Vector3& next);
    Ref<Transform> transform_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    unsigned seed_;
    std::vector<Vector3> points_;
    Vector3 offset_;
};

}  // namespace engine
