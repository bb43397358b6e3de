#pragma once
// 3D ray casts against 3D colliders and against 2D colliders at their plane, on the current
// world. Triggers are hit too.
#include <limits>
#include <vector>

#include "engine/physics/Ray.h"

namespace engine {

class Physics {
  public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
