/*
 * Offers easing curves that share one signature, so a plain function pointer can stand for any of
 * them. A caller either looks a curve up by EaseType or passes its pointer directly to the vector,
 * Bezier and list functions. Those functions hold no state and can be sampled at any time in any
 * order. EaseRun adds a running clock to the same calculation, for callers that only know the time
 * since their last step.
 */
#pragma once
// Easing functions of start, distance, elapsed time and duration, an ease chooser, and point
// generators for an eased move, a Bezier path and a Catmull-Rom path.
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace GFramework {

class Interpolate {
  public:
    // There are only static functions and nested types here, so no object is ever made.
    Interpolate() = delete;

    // The values count up from 0 and index the table in Ease(EaseType); a new curve has to take
    // the same position in both.
    ENGINE_NESTED_ENUM(EaseType, int, Linear = 0, EaseInQuad, EaseOutQuad, EaseInOutQuad,
                       EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart,
                       EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine,
                       EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo,
                       EaseInCirc, EaseOutCirc, EaseInOutCirc)

    // start + distance eased by elapsed / duration; elapsed is held to [0, duration] and a zero
    // duration gives the end.
    using Function = float (*)(float start, float distance, float elapsedTime, float duration);
    // Never answers null: a value outside the table gives Linear.
    static Function Ease(EaseType type);
    // Looks the curve up on each call; keep the pointer from Ease(type) when many values use the
    // same curve.
    static float Ease(EaseType type, float start, float distance, float elapsedTime,
                      float duration) {
        return Ease(type)(start, distance, elapsedTime, duration);
    }
    // All three axes get the same curve and time, so the point stays on the straight line from
    // start to start + distance. A distance of (10, 20, 0) from the origin under EaseInQuad gives
    // (2.5, 5, 0) at half time.
    static engine::Vector3 Ease(Function ease, const engine::Vector3& start,
                                const engine::Vector3& distance, float elapsedTime, float duration);

    // slices + 1 points from start to end.
    static std::vector<engine::Vector3> NewEase(Function ease, const engine::Vector3& start,
                                                const engine::Vector3& end, int slices);
    // slices + 1 points along the Bezier curve of the control points, the parameter eased.
    static std::vector<engine::Vector3> NewBezier(Function ease,
                                                  const std::vector<engine::Vector3>& nodes,
                                                  int slices);
    // A curve through every node, slices points per segment, closed when `loop`.
    static std::vector<engine::Vector3> NewCatmullRom(const std::vector<engine::Vector3>& nodes,
                                                      int slices, bool loop);
    // The curve begins at the first node and finishes at the last, while those between only pull
    // on it. No nodes give a default-constructed vector.
    static engine::Vector3 Bezier(Function ease, const std::vector<engine::Vector3>& nodes,
                                  float elapsedTime, float duration);
    // The point moves from start to end; previous and next only shape the direction there. The
    // curve leaves start along (end - previous) / 2 and reaches end along (next - start) / 2.
    static engine::Vector3 CatmullRom(const engine::Vector3& previous, const engine::Vector3& start,
                                      const engine::Vector3& end, const engine::Vector3& next,
                                      float elapsedTime, float duration);

    // An eased move over time: each Next(dt) answers the point after dt more seconds.
    class EaseRun {
      public:
        // Takes the end point but keeps the distance, because that is what the easing signature
        // expects.
        EaseRun(Function ease, const engine::Vector3& start, const engine::Vector3& end,
                float duration)
            : ease_(ease), start_(start), distance_(end - start), duration_(duration) {}
        // Advances the clock before it evaluates, so the first call answers the point after
        // deltaTime and not the start. With a duration of 1 and steps of 0.4 the clock reads 0.4,
        // 0.8 and then 1.
        engine::Vector3 Next(float deltaTime);
        // A run with zero duration is done even before the first Next.
        bool done() const { return elapsed_ >= duration_; }

      private:
        // Called without a check in Next, so it must not be null.
        Function ease_;
        engine::Vector3 start_, distance_;
        float duration_;
        // Grows only through Next and is never reset; a repeated move needs a new EaseRun.
        float elapsed_ = 0;
    };

    static float Linear(float start, float distance, float elapsedTime, float duration);
    // In curves start slowly, Out curves finish slowly and InOut curves do both. Higher powers
    // bend harder: at half time the In forms have covered 0.25, 0.125, 0.0625 and 0.03125 of the
    // distance, from Quad to Quint.
    static float EaseInQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseInCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseOutCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseInSine(float start, float distance, float elapsedTime, float duration);
    static float EaseOutSine(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutSine(float start, float distance, float elapsedTime, float duration);
    static float EaseInExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseOutExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutExpo(float start, float distance, float elapsedTime, float duration);
    // Follows a quarter circle: at 0.6 of the time the factor is 1 - sqrt(1 - 0.36) = 0.2.
    static float EaseInCirc(float start, float distance, float elapsedTime, float duration);
    static float EaseOutCirc(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutCirc(float start, float distance, float elapsedTime, float duration);
};

}  // namespace GFramework
