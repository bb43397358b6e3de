#pragma once
// One frame's drawing, in order: textured or solid triangles. The render model and the UI
// fill it; a back end draws it. Vertices are in target pixels (x right, y down) once the
// list reaches a back end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

enum class DrawKind : std::uint8_t { Solid, Sprite, Text };

struct DrawCommand {
    DrawKind kind = DrawKind::Solid;
    std::shared_ptr<const Sprite> sprite;  // Sprite
    std::string text;                      // Text: one run of one colour
    int fontPixels = 0;                    // Text: raster size
    // Sorting of world items (the render model's sorting layer value and order).
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // a triangle list
};

Color32 ToColor32(const Color& c);

// What a back end asks of one command's vertices before it draws them.
struct VertexBox {
    float x0, y0, x1, y1;  // top-left, bottom-right
    // Wholly outside a target of that size.
    bool Outside(Vector2 size) const { return x0 >= size.x || y0 >= size.y || x1 <= 0 || y1 <= 0; }
};
VertexBox BoundsOf(const DrawVertex* v, std::uint32_t count);
// Nothing shows when every vertex is fully transparent (hit areas, faded panels): drawing it
// would only cost a fill.
bool AllTransparent(const DrawVertex* v, std::uint32_t count);
bool AllOpaque(const DrawVertex* v, std::uint32_t count);
// An unrotated quad (vertex order 0 1 2 0 2 3 from the corners bottom-left, top-left,
// top-right, bottom-right) spanning the whole of a target of that size.
bool QuadCovers(const DrawVertex* v, std::uint32_t count, const VertexBox& box, Vector2 size);

class DrawList {
  public:
    void Clear();
    // A quad from its four corners (bottom-left, top-left, top-right, bottom-right) with the
    // matching texture coordinates.
    DrawCommand& AddQuad(DrawKind kind, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                         const Color& color);
    DrawCommand& AddSolidQuad(const Vector2 (&corners)[4], const Color& color);
    DrawCommand& AddSpriteQuad(std::shared_ptr<const Sprite> sprite, const Vector2 (&corners)[4],
                               const Color& color, bool flipX = false, bool flipY = false);
    DrawCommand& AddTextQuad(std::string text, int fontPixels, const Vector2 (&corners)[4],
                             const Color& color);
    // Triangles of one command; the vertices are appended as given.
    DrawCommand& AddTriangles(DrawKind kind, const std::vector<DrawVertex>& vertices);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    std::vector<DrawVertex>& vertices() { return vertices_; }
    bool empty() const { return commands_.empty(); }

    // Appends another list's commands (their vertices mapped by `map`).
    template <typename Map>
    void AppendMapped(const DrawList& other, Map&& map);
    // Stable sort of the commands by sorting layer, then order.
    void SortBySortingKeys();

  private:
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
};

template <typename Map>
void DrawList::AppendMapped(const DrawList& other, Map&& map) {
    for (const DrawCommand& c : other.commands_) {
        DrawCommand copy = c;
        copy.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
            DrawVertex v = other.vertices_[c.firstVertex + i];
            v.position = map(v.position);
            vertices_.push_back(v);
        }
        commands_.push_back(std::move(copy));
    }
}

}  // namespace engine
