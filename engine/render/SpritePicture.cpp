#include "engine/render/SpritePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PlaceholderArt.h"

namespace engine {
namespace {

bool IsSvg(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

// A vector picture is rasterised once, at the sprite's pixel size, which is the size it is
// laid out to be drawn at.
SurfacePtr LoadSvg(const std::filesystem::path& path, const Sprite& s) {
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) return nullptr;
    const int w = std::clamp(static_cast<int>(std::lround(s.pixelSize.x)), 1, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(s.pixelSize.y)), 1, 4096);
    SurfacePtr img(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return img;
}

SurfacePtr LoadImageFile(const Sprite& s) {
    if (s.imagePath.empty() || PlaceholderArt::Forced()) return nullptr;
    const auto path = Paths::Resource(s.imagePath);
    if (!path) return nullptr;
    SurfacePtr img(IsSvg(s.imagePath) ? LoadSvg(*path, s)
                                      : SurfacePtr(IMG_Load(path->string().c_str())));
    if (!img)
        Log::Warningf("Sprite '{}': cannot read '{}' ({}); drawing its placeholder", s.name,
                      s.imagePath, IMG_GetError());
    return img;
}

}  // namespace

SurfacePtr SpritePicture::Load(const Sprite& sprite) {
    SurfacePtr surface = sprite.texture ? FromImage(*sprite.texture) : LoadImageFile(sprite);
    if (!surface && sprite.texture)
        Log::Warningf("Sprite '{}': its pixels do not match its size; drawing a placeholder",
                      sprite.name);
    if (!surface) surface = PlaceholderArt::Make(sprite);
    return surface;
}

SurfacePtr SpritePicture::FromImage(const CapturedImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return nullptr;
    SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    const auto row = static_cast<std::size_t>(image.width) * 4;
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                    image.rgba.data() + static_cast<std::size_t>(y) * row, row);
    return s;
}

bool SpritePicture::Opaque(SDL_Surface* s) {
    if (!s) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace engine
