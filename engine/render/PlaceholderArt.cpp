/*
 * Paints a sprite's shape pixel by pixel into a new RGBA surface, testing each pixel centre first
 * against the shape shrunk by the border (fill) and then at full size (rim); what fails both stays
 * transparent. The label is blitted over the middle last. The forced switch is only stored here,
 * and Make does not look at it, so callers have to ask Forced themselves.
 */
#include "engine/render/PlaceholderArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

bool& ForcedFlag() {
    static bool forced = false;
    return forced;
}

bool Inside(PlaceholderShape shape, float x, float y, float w, float h, float inset) {
    // x, y: the pixel centre from the top-left corner.
    const float hw = w * 0.5f - inset, hh = h * 0.5f - inset;
    // Also keeps the divisions below from dividing by zero. A 2 x 2 sprite with a border of 1 has
    // hw = 0, so it is all rim.
    if (hw <= 0 || hh <= 0) return false;
    const float dx = std::fabs(x - w * 0.5f), dy = std::fabs(y - h * 0.5f);
    switch (shape) {
        case PlaceholderShape::Rect:
            return dx <= hw && dy <= hh;
        case PlaceholderShape::Circle:
            return (dx * dx) / (hw * hw) + (dy * dy) / (hh * hh) <= 1.0f;
        case PlaceholderShape::Diamond:
            return dx / hw + dy / hh <= 1.0f;
        case PlaceholderShape::RoundedRect: {
            const float r = std::min(w, h) * 0.2f;
            if (dx > hw || dy > hh) return false;
            // Distance past the point where the corner's arc starts; the arc decides only where
            // both are positive. At 100 x 50 without inset, r is 10 and the arcs start at dx 40
            // and dy 15.
            const float cx = dx - (hw - r), cy = dy - (hh - r);
            return cx <= 0 || cy <= 0 || cx * cx + cy * cy <= r * r;
        }
    }
    return false;
}

Color32 Darker(Color32 c) {
    return {static_cast<std::uint8_t>(c.r * 0.55f), static_cast<std::uint8_t>(c.g * 0.55f),
            static_cast<std::uint8_t>(c.b * 0.55f), c.a};
}

void DrawLabel(SDL_Surface* target, const Sprite& s, Color32 fill) {
    if (s.label.empty()) return;
    const int w = target->w, h = target->h;
    const float chars = static_cast<float>(std::max<std::size_t>(1, s.label.size()));
    // The height or the width limits the size, taking a character as 0.6 of it: five characters on
    // 100 x 100 give min(30, 26.7), so 26.
    const int size = static_cast<int>(std::min(h * 0.3f, w * 0.8f / (0.6f * chars)));
    if (size < 6) return;
    SurfacePtr text = FontLibrary::Render(s.label, size);
    if (!text) return;
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    const Uint8 ink = luminance > 140 ? 0 : 255;
    SDL_SetSurfaceColorMod(text.get(), ink, ink, ink);
    SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect dst{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
    SDL_BlitSurface(text.get(), nullptr, target, &dst);
}

}  // namespace

void PlaceholderArt::SetForced(bool forced) {
    ForcedFlag() = forced;
}

bool PlaceholderArt::Forced() {
    return ForcedFlag();
}

SurfacePtr PlaceholderArt::Make(const Sprite& s) {
    const int w = std::clamp(static_cast<int>(std::lround(s.pixelSize.x)), 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::lround(s.pixelSize.y)), 1, kMaxSide);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const Color32 fill = ToColor32(s.placeholderColor);
    const Color32 rim = Darker(fill);
    const float border = std::max(1.0f, std::min(w, h) * 0.04f);
    SDL_LockSurface(surface.get());
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            Color32 c{0, 0, 0, 0};
            if (Inside(s.placeholderShape, fx, fy, w, h, border))
                c = fill;
            else if (Inside(s.placeholderShape, fx, fy, w, h, 0))
                c = rim;
            // RGBA32 names the byte order in memory, so these writes hold on either endianness.
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    // SDL does not blit to a locked surface, so the label has to wait for this.
    SDL_UnlockSurface(surface.get());
    DrawLabel(surface.get(), s, fill);
    return surface;
}

}  // namespace engine
