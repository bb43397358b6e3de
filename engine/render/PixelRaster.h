#pragma once
// Draws triangles into 32-bit pixels on the CPU: textured (bilinear, with each vertex's tint)
// or solid, blended source-over with premultiplied alpha. Pixels carry their three colour
// channels in the low 24 bits in the order a PixelLayout names, and alpha in the top 8 (a
// target without alpha keeps it there as its unused byte, which stays at full).
// A pixel belongs to a triangle when its centre lies inside, or on a left or top edge, so the
// two triangles of a quad never both draw the pixels along their shared edge.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Where the colour channels sit (bit shifts: 0, 8 or 16, each once).
struct PixelLayout {
    int r = 16, g = 8, b = 0;
    bool operator==(const PixelLayout&) const = default;
};

// A picture in a layout's channel order with premultiplied colour, rows from the top. A
// border one texel wide repeats its edges, so that sampling next to an edge reads no further
// checks (the texture is clamped at its edges, as a GPU's would be).
struct PixelImage {
    int width = 0;
    int height = 0;
    int stride = 0;                     // width + 2
    std::vector<std::uint32_t> pixels;  // (width + 2) x (height + 2), the picture at (1, 1)
    bool opaque = false;                // every pixel at full alpha

    // A transparent picture of the size (empty when the size is not positive).
    static PixelImage Make(int width, int height);
    // Row y of the picture; -1 and height are the border's.
    std::uint32_t* Row(int y) { return pixels.data() + Offset(y); }
    const std::uint32_t* Row(int y) const { return pixels.data() + Offset(y); }
    // Copies the edges into the border (after the picture is filled in).
    void RepeatEdges();
    bool valid() const;

  private:
    std::size_t Offset(int y) const {
        return static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(stride) + 1;
    }
};

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from one row to the next
};

// An unrotated quad of one colour: its box on the target and its picture's corners.
struct AlignedQuad {
    float left = 0, top = 0, right = 0, bottom = 0;
    Vector2 uvTopLeft, uvBottomRight;
    Color32 color;
};

// Pixels x0..x1-1 by y0..y1-1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

class PixelRaster {
  public:
    // Vertices 0 1 2 0 2 3 from the corners bottom-left, top-left, top-right, bottom-right of
    // an unrotated quad with one colour, as the draw list makes them.
    static bool AsAlignedQuad(const DrawVertex* v, std::uint32_t count, AlignedQuad& out);
    // Whether the quad shows its picture at the picture's own size (within a pixel).
    static bool AtOwnSize(const AlignedQuad& q, const PixelImage& image);
    // The target's pixels whose centres the quad covers.
    PixelRect Covered(const AlignedQuad& q) const;

    void SetTarget(const PixelTarget& target) { target_ = target; }
    void SetLayout(const PixelLayout& layout) { layout_ = layout; }
    const PixelTarget& target() const { return target_; }
    const PixelLayout& layout() const { return layout_; }

    // The colour in this layout, premultiplied.
    std::uint32_t Pack(Color32 c) const;
    Color32 Unpack(std::uint32_t pixel) const;
    // Every pixel of the target set to the colour (at full alpha).
    void Clear(Color32 c);
    // A triangle list (three vertices each) drawn with the picture, or solid when it is null.
    // An unrotated one-colour quad (vertices 0 1 2 0 2 3 from the corners bottom-left,
    // top-left, top-right, bottom-right) drawn at its picture's size is copied row by row.
    void Draw(const DrawVertex* vertices, std::uint32_t count, const PixelImage* image);

  private:
    void DrawAlignedQuad(const AlignedQuad& q, const PixelImage* image);
    void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                      const PixelImage* image);

    PixelTarget target_;
    PixelLayout layout_;
};

}  // namespace engine
