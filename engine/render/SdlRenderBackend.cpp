#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

constexpr long long kTextKeepFrames = 300;

SDL_Texture* ToTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A copy of pixels held in memory (the texture is made from it at once).
SurfacePtr SurfaceOf(const CapturedImage& image) {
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

// An unrotated quad with one colour: its target rectangle and texture rectangle.
bool AsAlignedQuad(const DrawVertex* v, SDL_FRect& dst, float (&uv)[4]) {
    // Vertex order of a quad: 0 1 2 0 2 3 (corners bottom-left, top-left, top-right, bottom-right).
    const DrawVertex& bl = v[0];
    const DrawVertex& tl = v[1];
    const DrawVertex& tr = v[2];
    const DrawVertex& br = v[5];
    if (bl.position.x != tl.position.x || tr.position.x != br.position.x ||
        tl.position.y != tr.position.y || bl.position.y != br.position.y)
        return false;
    if (tl.position.x > tr.position.x || tl.position.y > bl.position.y) return false;
    for (int i = 1; i < 6; ++i) {
        const Color32 a = v[0].color, b = v[i].color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    if (tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x || tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y)
        return false;
    dst = {tl.position.x, tl.position.y, tr.position.x - tl.position.x,
           bl.position.y - tl.position.y};
    uv[0] = tl.uv.x;
    uv[1] = tl.uv.y;
    uv[2] = br.uv.x;
    uv[3] = br.uv.y;
    return true;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool software) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A software renderer blits to the window itself, with no GL context behind it.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->window_ = window;
    b->renderer_ =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!b->renderer_ && !software)
        b->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        Log::Errorf("No SDL renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        Log::Errorf("No software renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

SdlRenderBackend::~SdlRenderBackend() {
    Shutdown();
}

void SdlRenderBackend::Shutdown() {
    for (auto& [key, e] : texts_)
        SDL_DestroyTexture(e.texture);
    texts_.clear();
    for (auto& [key, e] : sprites_)
        SDL_DestroyTexture(e.texture);
    sprites_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    window_ = nullptr;
}

Vector2 SdlRenderBackend::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlRenderBackend::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite || !renderer_) return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
        if (it->second.sprite.lock() == sprite) return it->second.texture;
        SDL_DestroyTexture(it->second.texture);  // an old sprite's address, reused
        sprites_.erase(it);
    }
    SurfacePtr surface = sprite->texture ? SurfaceOf(*sprite->texture) : LoadImageFile(*sprite);
    if (!surface && sprite->texture)
        Log::Warningf("Sprite '{}': its pixels do not match its size; drawing a placeholder",
                      sprite->name);
    if (!surface) surface = PlaceholderArt::Make(*sprite);
    SDL_Texture* t = ToTexture(renderer_, surface.get());
    sprites_[sprite.get()] = SpriteEntry{sprite, t};
    return t;
}

int SdlRenderBackend::PreloadSprites() {
    int made = 0;
    for (const std::string& name : SpriteLibrary::Names()) {
        const auto sprite = SpriteLibrary::Get(name);
        if (sprite->imagePath.empty() || sprites_.count(sprite.get())) continue;
        if (SpriteTexture(sprite)) ++made;
    }
    return made;
}

SDL_Texture* SdlRenderBackend::TextTexture(const std::string& text, int pixels) {
    if (!renderer_) return nullptr;
    std::string key = std::to_string(pixels);
    key += '\x1f';
    key += text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SurfacePtr s = FontLibrary::Render(text, pixels);
        it = texts_.emplace(std::move(key), TextEntry{ToTexture(renderer_, s.get()), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void SdlRenderBackend::EvictStaleTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::DrawCommand(const DrawList& list, const engine::DrawCommand& c) {
    if (c.vertexCount == 0) return;
    SDL_Texture* tex = nullptr;
    if (c.kind == DrawKind::Sprite) tex = SpriteTexture(c.sprite);
    if (c.kind == DrawKind::Text) {
        tex = TextTexture(c.text, c.fontPixels);
        if (!tex) return;
    }
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    SDL_FRect dst;
    float uv[4];
    if (c.vertexCount == 6 && AsAlignedQuad(v, dst, uv)) {
        const Color32 col = v[0].color;
        if (!tex) {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const float u0 = std::min(uv[0], uv[2]), u1 = std::max(uv[0], uv[2]);
        const float v0 = std::min(uv[1], uv[3]), v1 = std::max(uv[1], uv[3]);
        const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)),
                           static_cast<int>(std::lround(v0 * th)),
                           std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                           std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
        int flip = SDL_FLIP_NONE;
        if (uv[0] > uv[2]) flip |= SDL_FLIP_HORIZONTAL;
        if (uv[1] > uv[3]) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    scratch_.resize(sizeof(SDL_Vertex) * c.vertexCount);
    auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        out[i].position = {v[i].position.x, v[i].position.y};
        out[i].tex_coord = {v[i].uv.x, v[i].uv.y};
        out[i].color = {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a};
    }
    SDL_RenderGeometry(renderer_, tex, out, static_cast<int>(c.vertexCount), nullptr, 0);
}

void SdlRenderBackend::Draw(const DrawList& list, const Color& clear) {
    if (!renderer_) return;
    ++frame_;
    const Color32 c = ToColor32(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    for (const engine::DrawCommand& cmd : list.commands())
        DrawCommand(list, cmd);
    if (frame_ % 60 == 0) EvictStaleTexts();
}

void SdlRenderBackend::Present() {
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

std::optional<CapturedImage> SdlRenderBackend::Capture() {
    if (!renderer_) return std::nullopt;
    CapturedImage img;
    const Vector2 s = size();
    img.width = static_cast<int>(s.x);
    img.height = static_cast<int>(s.y);
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                             img.width * 4) != 0) {
        Log::Errorf("Screen capture failed: {}", SDL_GetError());
        return std::nullopt;
    }
    return img;
}

}  // namespace engine
