/*
 * Builds a frame's draw commands over one shared vertex array. Each add method appends vertices
 * and a command holding their start and count, then returns that command so the caller can set its
 * sorting keys. Sorting reorders the commands alone, and the free functions at the end answer
 * questions about one command's run of vertices.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 ToColor32(const Color& c) {
    // Clamping comes first so that out-of-range channels cannot wrap in the 8-bit cast; 0.5 gives
    // 127.5, which rounds to 128.
    auto b = [](float f) {
        return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
}

// The returned reference lasts only until the next command is added, since the vector may
// reallocate.
DrawCommand& DrawList::AddQuad(DrawKind kind, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                               const Color& color) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    // Taken before the pushes below, so it indexes this quad's first vertex.
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = 6;
    const Color32 c32 = ToColor32(color);
    // Two triangles sharing the diagonal from corner 0 to corner 2; QuadCovers relies on this
    // order.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder)
        vertices_.push_back(DrawVertex{corners[i], uvs[i], c32});
    return c;
}

DrawCommand& DrawList::AddSolidQuad(const Vector2 (&corners)[4], const Color& color) {
    static constexpr Vector2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    return AddQuad(DrawKind::Solid, corners, kUv, color);
}

DrawCommand& DrawList::AddSpriteQuad(std::shared_ptr<const Sprite> sprite,
                                     const Vector2 (&corners)[4], const Color& color, bool flipX,
                                     bool flipY) {
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // v runs downwards, so the unflipped top edge has v = 0; a flip swaps the two ends.
    const float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    const Vector2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    DrawCommand& c = AddQuad(DrawKind::Sprite, corners, uv, color);
    c.sprite = std::move(sprite);
    return c;
}

DrawCommand& DrawList::AddTextQuad(std::string text, int fontPixels, const Vector2 (&corners)[4],
                                   const Color& color) {
    static constexpr Vector2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    DrawCommand& c = AddQuad(DrawKind::Text, corners, kUv, color);
    c.text = std::move(text);
    c.fontPixels = fontPixels;
    return c;
}

DrawCommand& DrawList::AddTriangles(DrawKind kind, const std::vector<DrawVertex>& vertices) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return c;
}

void DrawList::SortBySortingKeys() {
    // Stability keeps commands with equal keys in the order they were added. Vertices can stay put
    // because each command carries its own firstVertex.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) {
                         if (a.sortingLayer != b.sortingLayer)
                             return a.sortingLayer < b.sortingLayer;
                         return a.sortingOrder < b.sortingOrder;
                     });
}

VertexBox BoundsOf(const DrawVertex* v, std::uint32_t count) {
    // Starts from the first vertex, so count must be at least 1.
    VertexBox b{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (std::uint32_t i = 1; i < count; ++i) {
        b.x0 = std::min(b.x0, v[i].position.x);
        b.x1 = std::max(b.x1, v[i].position.x);
        b.y0 = std::min(b.y0, v[i].position.y);
        b.y1 = std::max(b.y1, v[i].position.y);
    }
    return b;
}

bool AllTransparent(const DrawVertex* v, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (v[i].color.a != 0) return false;
    return true;
}

bool AllOpaque(const DrawVertex* v, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (v[i].color.a != 255) return false;
    return true;
}

bool QuadCovers(const DrawVertex* v, std::uint32_t count, const VertexBox& box, Vector2 size) {
    // Vertex 5 is corner 3. The exact comparisons require upright sides and level top and bottom
    // edges, so a slightly rotated quad fails even if its box spans the target.
    if (count != 6 || v[0].position.x != v[1].position.x || v[1].position.y != v[2].position.y ||
        v[2].position.x != v[5].position.x || v[5].position.y != v[0].position.y)
        return false;
    return box.x0 <= 0 && box.y0 <= 0 && box.x1 >= size.x && box.y1 >= size.y;
}

}  // namespace engine
