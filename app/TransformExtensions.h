#pragma once
// Transform helpers for a 2D game: facing a point, the nearest of a set, the objects within a
// range, and descendants by name.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Extensions {

class TransformExtensions {
  public:
    TransformExtensions() = delete;

    // Turns about z toward the target; `forward` is the object's own facing, and an object
    // facing up (0, 1) is turned 90 degrees less than one facing +x.
    static void LookAt2D(engine::Transform& transform, const engine::Transform& target,
                         engine::Vector2 forward);
    static void LookAt2D(engine::Transform& transform, const engine::Vector3& target,
                         engine::Vector2 forward);
    // The same turn as an angle in [0, 360), not applied.
    static float LookAtAngle2D(const engine::Transform& transform, const engine::Vector3& target,
                               engine::Vector2 forward);
    static float GetForwardDiffPoint(engine::Vector2 forward);
    // Nearest by 3D distance, the earlier on a tie; null for none.
    static engine::Transform* GetClosestEnemy(const engine::Transform& transform,
                                              const std::vector<engine::Transform*>& enemies);
    // In input order, the objects within `range` by x-y distance (edge included).
    static std::vector<engine::GameObject*> GetObjectListInRange(
        const engine::Transform& transform, const std::vector<engine::Transform*>& objects,
        float range);
    // The world position as an anchored position on the canvas, measured from the canvas's
    // pivot, through the camera's viewport. Logs the viewport point as a warning.
    static engine::Vector2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                 const engine::Camera& camera,
                                                 const engine::Vector3& position);
    // Every transform of the subtree (itself and inactive ones included) with that exact name,
    // in hierarchy order.
    static std::vector<engine::Transform*> GetChilds(engine::Transform& transform,
                                                     std::string_view name);

  private:
    static float TurnAngle(const engine::Transform& transform, const engine::Vector3& target,
                           engine::Vector2 forward);
};

}  // namespace Extensions
