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

// Every pixel fully covering: such a picture needs no blending when drawn at full alpha.
bool Opaque(SDL_Surface* s) {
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

// The box a command's vertices span.
SDL_FRect VertexBounds(const DrawVertex* v, std::uint32_t count) {
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (std::uint32_t i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool FullAlpha(const DrawVertex* v, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (v[i].color.a != 255) return false;
    return true;
}

// An unrotated quad (vertex order 0 1 2 0 2 3 from the corners bottom-left, top-left,
// top-right, bottom-right) that covers the whole target.
bool CoversTarget(const DrawVertex* v, std::uint32_t count, const SDL_FRect& box, Vector2 size) {
    if (count != 6) return false;
    if (v[0].position.x != v[1].position.x || v[1].position.y != v[2].position.y ||
        v[2].position.x != v[5].position.x || v[5].position.y != v[0].position.y)
        return false;
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= size.x && box.y + box.h >= size.y;
}

// Nothing of a command shows when every vertex is fully transparent (hit areas, faded
// panels): drawing it would only cost a fill.
bool Invisible(const DrawVertex* v, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (v[i].color.a != 0) return false;
    return true;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool software) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The renderer named in SDL_RENDER_DRIVER wins over ours: SDL tries it first.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && *named) software = SDL_strcasecmp(named, "software") == 0;
    // A software renderer blits to the window itself, with no GL context behind it: else SDL
    // would show each frame through a GL texture, on a rasteriser of its own when there is no
    // GPU. An SDL_FRAMEBUFFER_ACCELERATION set in the environment still wins.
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
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    const std::string name = info.name ? info.name : "unknown";
    if (named && *named && SDL_strcasecmp(named, name.c_str()) != 0)
        Log::Warningf("SDL_RENDER_DRIVER asks for \"{}\", which is not here; drawing with \"{}\"",
                      named, name);
    Log::Infof("Renderer: {}", name);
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
    sprites_[sprite.get()] = SpriteEntry{sprite, t, t && Opaque(surface.get())};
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

SDL_Texture* SdlRenderBackend::CommandTexture(const engine::DrawCommand& c, bool& skip) {
    skip = false;
    if (c.kind == DrawKind::Sprite) return SpriteTexture(c.sprite);
    if (c.kind != DrawKind::Text) return nullptr;
    SDL_Texture* t = TextTexture(c.text, c.fontPixels);
    skip = t == nullptr;  // nothing to show (an empty run)
    return t;
}

bool SdlRenderBackend::OpaqueTexture(const engine::DrawCommand& c) const {
    if (c.kind != DrawKind::Sprite || !c.sprite) return false;
    const auto it = sprites_.find(c.sprite.get());
    return it != sprites_.end() && it->second.opaque;
}

void SdlRenderBackend::FlushBatch() {
    if (!batch_.empty()) {
        if (batchTexture_)
            SDL_SetTextureBlendMode(batchTexture_, static_cast<SDL_BlendMode>(batchBlend_));
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                           nullptr, 0);
        ++calls_;
    }
    batch_.clear();
}

// Commands that follow each other on one texture (or none) go to SDL as one call: the tint of
// each rides on its vertices, so no texture or colour state changes between them. What lies
// wholly off the target or shows nothing is left out; an opaque picture at full alpha is
// copied without blending, and when it covers the whole target the clear is left out too.
void SdlRenderBackend::DrawCommand(const DrawList& list, const engine::DrawCommand& c) {
    if (c.vertexCount == 0) return;
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    if (Invisible(v, c.vertexCount)) return;
    const SDL_FRect box = VertexBounds(v, c.vertexCount);
    if (box.x >= target_.x || box.y >= target_.y || box.x + box.w <= 0 || box.y + box.h <= 0)
        return;
    bool skip = false;
    SDL_Texture* tex = CommandTexture(c, skip);
    if (skip) return;
    const bool opaque = tex && OpaqueTexture(c) && FullAlpha(v, c.vertexCount);
    if (clearPending_) {
        clearPending_ = false;
        if (!opaque || !CoversTarget(v, c.vertexCount, box, target_)) Clear();
    }
    const int blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (tex != batchTexture_ || (tex && blend != batchBlend_)) {
        FlushBatch();
        batchTexture_ = tex;
        batchBlend_ = blend;
    }
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        const DrawVertex& d = v[i];
        batch_.push_back(SDL_Vertex{{d.position.x, d.position.y},
                                    {d.color.r, d.color.g, d.color.b, d.color.a},
                                    {d.uv.x, d.uv.y}});
    }
}

void SdlRenderBackend::Clear() {
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
    ++calls_;
}

void SdlRenderBackend::Draw(const DrawList& list, const Color& clear) {
    if (!renderer_) return;
    ++frame_;
    clear_ = ToColor32(clear);
    target_ = size();
    clearPending_ = true;
    calls_ = 0;
    batchTexture_ = nullptr;
    for (const engine::DrawCommand& cmd : list.commands())
        DrawCommand(list, cmd);
    FlushBatch();
    if (clearPending_) Clear();
    clearPending_ = false;
    lastCalls_ = calls_;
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
