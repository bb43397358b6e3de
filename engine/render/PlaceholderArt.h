#pragma once
// The picture of a sprite that has no image file: its shape in its colour, a darker rim and
// its short label, so every named sprite is visible and tells itself apart.
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"

namespace engine {

class PlaceholderArt {
  public:
    // An RGBA surface of the sprite's pixel size (at least 1 x 1), or null.
    static SurfacePtr Make(const Sprite& sprite);
    // A developer's switch: draw every sprite as its placeholder, pictures or not (to see
    // which sprite is which). Set before the first frame is drawn.
    static void SetForced(bool forced);
    static bool Forced();
};

}  // namespace engine
