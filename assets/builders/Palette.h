#pragma once
// Colours several screens share, so that they stay alike.
#include "engine/core/Math.h"

namespace assets {

inline constexpr engine::Color kGold{1.0f, 0.82f, 0.2f, 1};
// The play screen's top and bottom bars.
inline constexpr engine::Color kHudBar{0.08f, 0.1f, 0.2f, 0.85f};
// The main menu's and the HUD popup's bars.
inline constexpr engine::Color kMenuBar{0.1f, 0.12f, 0.24f, 0.92f};

}  // namespace assets
