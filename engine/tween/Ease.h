#pragma once
// Easing curves: the standard families, each in, out and in-out. Evaluate maps normalised time
// in [0, 1] to progress; back and elastic curves leave [0, 1] on the way, every curve starts at
// 0 and ends at 1.
#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(Ease, int, Unset = 0, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
            InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
            InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic,
            OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

// The curve a property tween uses when none is set (Unset resolves to it).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t (clamped to [0, 1]).
float EaseEvaluate(Ease ease, float t);

}  // namespace engine
