#pragma once
// Box2D shapes built from a collider's outline (engine-internal).
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ShapeList {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;

    // A convex outline of 3 to 8 points; degenerate outlines (zero scale, collinear points)
    // are dropped, since Box2D cannot hold them. Answers whether it was kept.
    bool AddConvex(const Vector2* points, int count);
    // Any simple outline: convex ones go in whole, others are cut into triangles.
    void AddOutline(const std::vector<Vector2>& points);
    void AddCircle(Vector2 center, float radius);
    bool empty() const { return polygons.empty() && circles.empty(); }
};

// Triangles (as index triples) of a simple polygon by ear clipping; either winding.
std::vector<int> Triangulate(const std::vector<Vector2>& points);
bool IsConvex(const std::vector<Vector2>& points);

}  // namespace engine

namespace engine {
inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
}  // namespace engine
