#pragma once
// Where a text sits in its box: shared by world texts and UI texts.
#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
            MiddleRight, LowerLeft, LowerCenter, LowerRight)

}  // namespace engine
