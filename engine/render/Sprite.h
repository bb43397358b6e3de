#pragma once
// A named picture. Sprites come from the sprite manifest, or are made from a texture in
// memory; one with neither an image file nor pixels draws as a placeholder (shape, colour and
// a short label from the manifest). An image file may be an SVG: it is rasterised at the
// sprite's raster size when it has one (the largest it is drawn at), else at its pixel size.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CapturedImage.h"

namespace engine {

enum class PlaceholderShape { Rect, RoundedRect, Circle, Diamond };

struct Sprite {
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    std::string name;
    Vector2 pixelSize{64, 64};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    Vector2 pivot{0.5f, 0.5f};  // normalised
    std::string imagePath;      // under the resource root; empty for a placeholder
    Color placeholderColor = Color::white();
    PlaceholderShape placeholderShape = PlaceholderShape::RoundedRect;
    std::string label;
    // Edges kept whole when a UI image draws the sprite sliced: left, bottom, right, top, in
    // the sprite's pixels (all 0: not sliced).
    Vector4 border;
    // The size an SVG picture is rasterised at, when it is drawn smaller than its pixel size
    // (0 x 0: at the pixel size). Only the texture's resolution: the layout, world size and
    // slicing border stay in the sprite's pixels.
    Vector2 rasterSize;
    // Pixels in memory (a texture made while running); drawn in place of imagePath.
    std::shared_ptr<const CapturedImage> texture;

    // Size in world units.
    Vector2 worldSize() const { return pixelSize / pixelsPerUnit; }

    // A sprite over the whole texture (0, 0, width, height) with the given pivot. Null, with a
    // warning, for an empty texture or one whose pixels do not match its size, or a pixels-per-
    // unit that is not positive.
    static std::shared_ptr<const Sprite> FromTexture(const CapturedImage& texture, Vector2 pivot,
                                                     float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                     std::string name = "texture");
};

class SpriteLibrary {
  public:
    // Adds or replaces a sprite. One without an image file takes the picture the art index
    // holds for its name (see AddArt).
    static void Add(Sprite sprite);
    // Indexes a picture by sprite name: its image file, slicing border, and the size to use
    // when no code defines that sprite. The code that defines a sprite keeps its size and
    // placeholder; sprites already added take the picture at once.
    static void AddArt(Sprite art);
    static bool HasArt(std::string_view name);
    static std::vector<std::string> ArtNames();
    // The named sprite; an unknown name gets a grey placeholder of its own (logged once).
    static std::shared_ptr<const Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Forgets the sprites (the art index stays: it comes from files, not from code).
    static void Clear();
    static void ClearArt();
};

}  // namespace engine
