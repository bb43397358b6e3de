#pragma once
// The 2D physics settings (gravity, the 32x32 layer collision matrix) and the queries, acting on
// the current world. Settings are project-wide, like the layer names.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class Physics2D {
  public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // Layer pairs that ignore each other make no contacts (triggers included). Changing the
    // matrix re-filters the live contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Every pair collides again, gravity back to (0, -9.81).
    static void ResetSettings();
    // Whether colliders on these layers may touch (the matrix, fast path).
    static bool LayersCollide(int layer1, int layer2);

    // Colliders overlapping the circle, triggers included, each collider once.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = AllLayers);
    // The same into the caller's list (cleared first): no allocation once it has grown.
    static void OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                 int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
    // Hits along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    // Pushes transform changes to the bodies now (queries do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
