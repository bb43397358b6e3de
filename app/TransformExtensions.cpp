/*
 * Computes facings, distances and canvas positions from transforms, keeping no state of its own.
 * TurnAngle is the shared core of the facing methods: LookAt2D applies its result as a rotation,
 * LookAtAngle2D only reports it. The two searches over lists skip null entries.
 */
#include "app/TransformExtensions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Extensions {

using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

float TransformExtensions::GetForwardDiffPoint(Vector2 forward) {
    // Only exactly (0, 1) counts as facing up; (0, 2) or a slightly tilted vector gets 0.
    return forward == Vector2(0, 1) ? 90.0f : 0.0f;
}

float TransformExtensions::TurnAngle(const Transform& transform, const Vector3& target,
                                     Vector2 forward) {
    const Vector3 d = target - transform.position();
    // 57.29578 is degrees per radian. A target straight above gives 90 for an object facing +x and
    // 90 - 90 = 0 for one facing up. A target at the same point counts as angle 0.
    return std::atan2(d.y, d.x) * 57.29578f - GetForwardDiffPoint(forward);
}

void TransformExtensions::LookAt2D(Transform& transform, const Transform& target, Vector2 forward) {
    LookAt2D(transform, target.position(), forward);
}

void TransformExtensions::LookAt2D(Transform& transform, const Vector3& target, Vector2 forward) {
    // Replaces the whole rotation, so an earlier tilt about x or y is lost.
    transform.SetRotation(Quaternion::Euler(0, 0, TurnAngle(transform, target, forward)));
}

float TransformExtensions::LookAtAngle2D(const Transform& transform, const Vector3& target,
                                         Vector2 forward) {
    // The trip through a quaternion wraps the angle: a target straight below an object facing +x
    // gives -90, answered as 270.
    return Quaternion::Euler(0, 0, TurnAngle(transform, target, forward)).eulerAngles().z;
}

Transform* TransformExtensions::GetClosestEnemy(const Transform& transform,
                                                const std::vector<Transform*>& enemies) {
    Transform* best = nullptr;
    float bestDistance = 0;
    const Vector3 from = transform.position();
    for (Transform* e : enemies) {
        if (!e) continue;
        const float d = Vector3::Distance(from, e->position());
        // The null test admits the first enemy at whatever distance, so the initial 0 is never
        // compared.
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<engine::GameObject*> TransformExtensions::GetObjectListInRange(
    const Transform& transform, const std::vector<Transform*>& objects, float range) {
    std::vector<engine::GameObject*> out;
    // Taking the position as a Vector2 drops z, so depth does not count here, unlike in
    // GetClosestEnemy.
    const Vector2 from = transform.position();
    for (Transform* t : objects)
        if (t && Vector2::Distance(from, t->position()) <= range) out.push_back(&t->gameObject());
    return out;
}

engine::Vector2 TransformExtensions::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                           const engine::Camera& camera,
                                                           const Vector3& position) {
    const Vector3 viewport = camera.WorldToViewportPoint(position);
    engine::Log::Warning(
        engine::Text::Format("({0:F1}, {1:F1}, {2:F1})", viewport.x, viewport.y, viewport.z));
    const engine::Rect r = canvas.rect();
    const Vector2 pivot = canvas.pivot();
    // On an 800 x 600 canvas with pivot (0.5, 0.5), viewport point (0.75, 0.5) gives (600 - 400,
    // 300 - 300) = (200, 0).
    return {viewport.x * r.width - r.width * pivot.x, viewport.y * r.height - r.height * pivot.y};
}

std::vector<Transform*> TransformExtensions::GetChilds(Transform& transform,
                                                       std::string_view name) {
    std::vector<Transform*> out;
    transform.gameObject().ForEachInHierarchy([&](engine::GameObject& go) {
        if (go.name() == name) out.push_back(&go.transform());
    });
    return out;
}

}  // namespace Extensions
