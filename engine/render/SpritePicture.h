#pragma once
// The pixels a sprite is drawn from, whatever draws them: the sprite's own pixels, its picture
// file under the resource root (an SVG rasterised at the sprite's size), or its placeholder.
#include "engine/render/CapturedImage.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpritePicture {
  public:
    // The sprite's pixels as a surface; null only when not even a placeholder can be made.
    static SurfacePtr Load(const Sprite& sprite);
    // A surface holding a copy of the image's pixels, or null when its pixels do not match its
    // size.
    static SurfacePtr FromImage(const CapturedImage& image);
    // Every pixel fully covering: such a picture needs no blending when drawn at full alpha.
    static bool Opaque(SDL_Surface* surface);
};

}  // namespace engine
