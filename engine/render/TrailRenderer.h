#pragma once
// A ribbon behind a moving object: while emitting, the transform's world position is recorded
// once a frame (after the frame's motion) when it has moved at least minVertexDistance; each
// point lives `time` seconds of scaled time. Deactivation clears the points.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
  public:
    TrailRenderer() = default;

    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;
    bool emitting = true;

    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    // Oldest first.
    std::vector<Vector3> GetPositions() const;
    void Clear() { points_.clear(); }

    // Records and ages the points (the animation service calls it after LateUpdate).
    void Sample(double now);

  protected:
    void EngineEnable() override;
    void EngineDisable() override { points_.clear(); }

  private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> points_;
};

}  // namespace engine
