/*
 * Turns collider outlines and circles into Box2D shapes, leaving out input that Box2D cannot
 * represent. AddOutline passes a small convex outline whole to AddConvex; other outlines go
 * through Triangulate, and each resulting triangle goes through the same AddConvex checks.
 * Convexity, ear tests and point-in-triangle tests all rest on the sign of Cross. Shapes are
 * appended, so one list can gather several outlines.
 */
#include "engine/physics/Shapes.h"

#include <cmath>

namespace engine {
namespace {
// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a:
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise points; the modulo closes the ring from the last
// point to the first.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Works for either winding. A zero counts as neither sign, so a point on an edge is inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
}  // namespace

bool ShapeList::AddConvex(const Vector2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    // Box2D welds points closer than half a linear slop and needs a real area.
    const float weld = 0.5f * b2_linearSlop;
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 p(points[i].x, points[i].y);
        // One NaN or infinite coordinate rejects the whole outline, not just that point.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        bool unique = true;
        for (int j = 0; j < n; ++j)
            if (b2DistanceSquared(p, v[j]) < weld * weld) unique = false;
        if (unique) v[n++] = p;
    }
    if (n < 3) return false;
    float area = 0;
    // Sums a fan of triangles around v[0]; each cross product is twice an area, hence the half
    // below. A right triangle with legs of 0.004 has area 0.000008 and is dropped.
    for (int i = 1; i + 1 < n; ++i)
        area += std::fabs(b2Cross(v[i] - v[0], v[i + 1] - v[0]));
    if (area * 0.5f < 1e-5f) return false;
    b2PolygonShape shape;
    // Set builds the convex hull, so winding does not matter, but a concave outline would lose its
    // dents. AddOutline therefore tests convexity first.
    shape.Set(v, n);
    polygons.push_back(shape);
    return true;
}

void ShapeList::AddOutline(const std::vector<Vector2>& points) {
    if (points.size() < 3) return;
    if (points.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(points)) {
        AddConvex(points.data(), static_cast<int>(points.size()));
        return;
    }
    const std::vector<int> tris = Triangulate(points);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 tri[3] = {points[static_cast<std::size_t>(tris[i])],
                                points[static_cast<std::size_t>(tris[i + 1])],
                                points[static_cast<std::size_t>(tris[i + 2])]};
        AddConvex(tri, 3);
    }
}

void ShapeList::AddCircle(Vector2 center, float radius) {
    // Written as a negation so that a NaN radius is rejected along with zero and negative ones.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) ||
        !std::isfinite(center.y))
        return;
    b2CircleShape c;
    c.m_p.Set(center.x, center.y);
    c.m_radius = radius;
    circles.push_back(c);
}

bool IsConvex(const std::vector<Vector2>& p) {
    const std::size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        // Nearly collinear corners have no usable turn direction and are skipped; if every corner
        // is like that, sign stays 0 and the outline is not convex.
        if (std::fabs(c) < 1e-9f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

std::vector<int> Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> out;
    const int n = static_cast<int>(points.size());
    if (n < 3) return out;
    std::vector<int> ring(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        ring[static_cast<std::size_t>(i)] = i;
    // Multiplying by this makes a convex corner positive for clockwise outlines too.
    const float orient = SignedArea(points) >= 0 ? 1.0f : -1.0f;
    auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    // Each pass clips one ear; a polygon that is not simple stops when no ear is left.
    while (ring.size() > 3) {
        bool clipped = false;
        const std::size_t m = ring.size();
        for (std::size_t i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            // A reflex or flat corner cannot be an ear.
            if (Cross(at(ia), at(ib), at(ic)) * orient <= 0) continue;
            bool empty = true;
            for (const int j : ring) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(at(j), at(ia), at(ib), at(ic))) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // The erase shifts the ring and makes m stale, so the scan breaks off and starts again
            // on the smaller ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // A complete run gives n - 2 triangles: five points lose two ears and the remaining ring is
    // the third.
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace engine
