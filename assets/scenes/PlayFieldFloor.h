#pragma once
// The play field's floor objects, which the field logic finds by name: "PrepareFloor" (the
// trigger line animals land on), "Floor" (the solid ground bones fall onto) and "StickyArea"
// (the trigger where sticky bombs hold). Scene_ActionPhase places them.
#include "engine/core/GameObject.h"

namespace assets {

inline constexpr float kPrepareFloorY = -7.2f;
inline constexpr float kFloorY = -7.9f;

// Under `parent` (the scene root when null).
void AddPlayFieldFloor(engine::GameObject* parent = nullptr);

}  // namespace assets
