#pragma once
// The play field's floor objects, which the field logic finds by name: "PrepareFloor" (the
// trigger line animals land on), "Floor" (the solid ground bones fall onto) and "StickyArea"
// (the trigger where sticky bombs hold). Scene_ActionPhase places them.
#include "engine/core/GameObject.h"
#include "play/machines/LaunchPhysics.h"

namespace assets {

// Above the strip at the view's bottom that the HUD's energy bar covers.
inline constexpr float kFloorY = LaunchPhysics::kViewBottom + 3.3f;
inline constexpr float kPrepareFloorY = kFloorY + 0.7f;
// The upper half of the view.
inline constexpr float kStickyAreaY = LaunchPhysics::kCameraCenterY + 5.0f;

// Under `parent` (the scene root when null).
void AddPlayFieldFloor(engine::GameObject* parent = nullptr);

}  // namespace assets
