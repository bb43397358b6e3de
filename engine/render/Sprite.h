#pragma once
// A named picture. Sprites come from the sprite manifest; one with no image file draws as a
// placeholder (shape, colour and a short label from the manifest).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PlaceholderShape { Rect, RoundedRect, Circle, Diamond };

struct Sprite {
    std::string name;
    Vector2 pixelSize{64, 64};
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};  // normalised
    std::string imagePath;      // under the resource root; empty for a placeholder
    Color placeholderColor = Color::white();
    PlaceholderShape placeholderShape = PlaceholderShape::RoundedRect;
    std::string label;

    // Size in world units.
    Vector2 worldSize() const { return pixelSize / pixelsPerUnit; }
};

class SpriteLibrary {
  public:
    static void Add(Sprite sprite);
    // The named sprite; an unknown name gets a grey placeholder of its own (logged once).
    static std::shared_ptr<const Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
