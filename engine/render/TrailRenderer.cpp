/*
 * Keeps a list of timed world positions: enabling registers the renderer with the
 * AnimationService, whose Sample calls age and extend the list, and the getters read it back
 * oldest first.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/AnimationService.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position
                                                 : Vector3{};
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const auto& p : points_)
        out.push_back(p.position);
    return out;
}

void TrailRenderer::Sample(double now) {
    // Ageing comes before the emitting check, so a trail that stopped emitting still runs out.
    // With time 5, a point recorded at 2 goes at 7.
    std::erase_if(points_, [&](const Point& p) { return now - p.time >= time; });
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::EngineEnable() {
    gameObject().world().Service<AnimationService>().Add(*this);
}

}  // namespace engine
