#pragma once
// The pixels a sprite is drawn from, whatever draws them: the sprite's own pixels, its picture
// file under the resource root (an SVG rasterised at the sprite's raster size), or its
// placeholder. An SVG is held to limits on its size and busyness (see SvgFigures), and the
// pictures together to a budget (see PictureBudget), each past them logged with the sprite.
#include <span>
#include <utility>
#include <vector>

#include "engine/render/CapturedImage.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PictureBudget.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpritePicture {
  public:
    // Worker threads LoadAll uses at most.
    static constexpr int kMaxThreads = 8;

    // The sprite's pixels as a surface; null only when not even a placeholder can be made.
    // An SVG takes its pixels from the budget (a budget of its own when none is given).
    static SurfacePtr Load(const Sprite& sprite);
    static SurfacePtr Load(const Sprite& sprite, PictureBudget& budget);
    // Each sprite's pixels as Load makes them, in the same order. The SVG pictures are
    // rasterised on up to `threads` threads at once (0: one per core, at most kMaxThreads);
    // everything else, logging included, happens on the calling thread in order.
    static std::vector<SurfacePtr> LoadAll(std::span<const std::shared_ptr<const Sprite>> sprites,
                                           int threads = 0);
    static std::vector<SurfacePtr> LoadAll(std::span<const std::shared_ptr<const Sprite>> sprites,
                                           PictureBudget& budget, int threads = 0);
    // Width and height an SVG of the sprite is rasterised at: its raster size kept to the shape
    // of its pixel size, or its pixel size when it has none; whole pixels from 1 to 4096.
    static std::pair<int, int> RasterSize(const Sprite& sprite);
    // A surface holding a copy of the image's pixels, or null when its pixels do not match its
    // size.
    static SurfacePtr FromImage(const CapturedImage& image);
    // Every pixel fully covering: such a picture needs no blending when drawn at full alpha.
    static bool Opaque(SDL_Surface* surface);
};

}  // namespace engine
