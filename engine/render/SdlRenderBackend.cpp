/*
 * Turns a DrawList into SDL calls. Draw sends the commands in order through DrawCommand, which
 * drops what cannot be seen, finds or makes the texture, then either copies the quad at once or
 * adds its vertices to a batch for FlushBatch. The clear waits until the first visible command
 * shows whether it is needed. Sprite textures are kept by sprite address, with a weak pointer to
 * tell a live sprite from a reused address; text textures sit in a TextCache. All of them belong
 * to the one SDL renderer, so Shutdown frees them before it.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpritePicture.h"

namespace engine {
namespace {

// Leaves the surface with the caller. A null surface or a failed upload gives null, which the
// caches store like any other result.
SDL_Texture* ToTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// An unrotated quad with one colour (vertex order 0 1 2 0 2 3 from the corners bottom-left,
// top-left, top-right, bottom-right): its target box and its texture corners (top-left u v,
// bottom-right u v).
bool AsAlignedQuad(const DrawVertex* v, SDL_FRect& dst, float (&uv)[4]) {
    // Vertices 3 and 4 are taken to repeat 0 and 2; only their colour is checked below. The
    // comparisons are exact, so even a slight rotation makes the quad fail.
    const DrawVertex& bl = v[0];
    const DrawVertex& tl = v[1];
    const DrawVertex& tr = v[2];
    const DrawVertex& br = v[5];
    if (bl.position.x != tl.position.x || tr.position.x != br.position.x ||
        tl.position.y != tr.position.y || bl.position.y != br.position.y)
        return false;
    // Y grows downwards, so the top edge must have the smaller y. Mirrored positions are refused,
    // while mirrored texture corners are let through for the caller to turn into a flip.
    if (tl.position.x > tr.position.x || tl.position.y > bl.position.y) return false;
    for (int i = 1; i < 6; ++i) {
        const Color32 a = v[0].color, b = v[i].color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    if (tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x || tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y)
        return false;
    // Corners (10, 50), (10, 20), (40, 20) and (40, 50) give the box x 10, y 20, width 30, height
    // 30.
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
    // SDL reads this hint as each texture is created, so it has to be set before the first sprite
    // or text is uploaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The renderer named in SDL_RENDER_DRIVER wins over ours: SDL tries it first.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The named driver overrides the argument both ways: "software" in any case turns it on, and
    // another name such as "opengl" turns it off even when the caller asked for it.
    if (named && *named) software = SDL_strcasecmp(named, "software") == 0;
    // A software renderer blits to the window itself, with no GL context behind it: else SDL
    // would show each frame through a GL texture, on a rasteriser of its own when there is no
    // GPU. An SDL_FRAMEBUFFER_ACCELERATION set in the environment still wins.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->window_ = window;
    b->renderer_ =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    // Falls back to software only after an accelerated renderer failed; a failed software request
    // is not tried twice.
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
    // Taken from the renderer actually made, since the fallback or the named driver may differ
    // from the request. DrawCommand picks its drawing path by this flag.
    b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    b->name_ = name;
    // Fills and geometry without a texture blend by this renderer state; textured drawing uses the
    // blend mode of the texture.
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    // The renderer draws straight into this surface, so the surface must outlive it. Sizes below 1
    // are raised to 1.
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    b->software_ = true;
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

// The order matters: destroying an SDL renderer also frees its textures, so the caches must let go
// of theirs first, and the off-screen surface goes only after the renderer that draws into it. The
// pointers are nulled so that a second call, such as the destructor's, finds nothing to free. The
// window stays with its owner.
void SdlRenderBackend::Shutdown() {
    texts_.Clear();
    for (auto& [key, e] : sprites_)
        SDL_DestroyTexture(e.texture);
    sprites_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    window_ = nullptr;
}

// Measured in output pixels, which on a high-density display can be more than the window's own
// size. Without a renderer it is 0 by 0.
Vector2 SdlRenderBackend::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlRenderBackend::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite || !renderer_) return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
        // An expired weak pointer locks to null and so cannot match. A match may hold a null
        // texture: a picture that failed once is remembered and not loaded again on each frame.
        if (it->second.sprite.lock() == sprite) return it->second.texture;
        SDL_DestroyTexture(it->second.texture);  // an old sprite's address, reused
        sprites_.erase(it);
    }
    PictureBudget budget = Budget();
    return StoreSprite(sprite, SpritePicture::Load(*sprite, budget).get());
}

// Overwrites any entry at this address without destroying its texture, so callers must have
// removed an old one first. The surface is only read and stays with the caller.
SDL_Texture* SdlRenderBackend::StoreSprite(const std::shared_ptr<const Sprite>& sprite,
                                           SDL_Surface* surface) {
    SDL_Texture* t = ToTexture(renderer_, surface);
    // Counted in pixels, not bytes: a 300 x 200 picture holds 60000. Without a texture it counts
    // 0, and the surface, which may then be null, is not touched.
    const std::size_t pixels = t ? static_cast<std::size_t>(surface->w) * surface->h : 0;
    sprites_[sprite.get()] = SpriteEntry{sprite, t, t && SpritePicture::Opaque(surface), pixels};
    return t;
}

// Added up afresh on each call, so there is no running total to keep in step with sprites_.
// Entries whose sprite has gone still count, because their texture is still held.
PictureBudget SdlRenderBackend::Budget() const {
    std::size_t held = 0;
    for (const auto& [key, e] : sprites_)
        held += e.pixels;
    return PictureBudget::Holding(held, sprites_.size());
}

// True also for a live sprite stored with a null texture, so preloading does not retry a picture
// that failed.
bool SdlRenderBackend::HasTexture(const std::shared_ptr<const Sprite>& sprite) const {
    const auto it = sprites_.find(sprite.get());
    return it != sprites_.end() && it->second.sprite.lock() == sprite;
}

int SdlRenderBackend::PreloadSprites() {
    std::vector<std::shared_ptr<const Sprite>> list;
    for (const std::string& name : SpriteLibrary::Names())
        list.push_back(SpriteLibrary::Get(name));
    return PreloadSprites(list);
}

int SdlRenderBackend::PreloadSprites(std::span<const std::shared_ptr<const Sprite>> sprites) {
    if (!renderer_) return 0;
    std::vector<std::shared_ptr<const Sprite>> todo;
    // Sprites without an image path are left to be made on their first draw.
    for (const auto& sprite : sprites)
        if (sprite && !sprite->imagePath.empty() && !HasTexture(sprite)) todo.push_back(sprite);
    // The pictures are rasterised on worker threads; the textures are made here, on the
    // renderer's thread.
    PictureBudget budget = Budget();
    std::vector<SurfacePtr> surfaces = SpritePicture::LoadAll(todo, budget);
    int made = 0;
    for (std::size_t i = 0; i < todo.size(); ++i) {
        // Also met when the list names one sprite twice: the second round replaces the texture
        // made in the first.
        if (const auto it = sprites_.find(todo[i].get()); it != sprites_.end()) {
            SDL_DestroyTexture(it->second.texture);  // an old sprite's address, reused
            sprites_.erase(it);
        }
        if (StoreSprite(todo[i], surfaces[i].get())) ++made;
        surfaces[i].reset();  // so that the pictures are not held twice over
    }
    return made;
}

void SdlRenderBackend::TextureDeleter::operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* SdlRenderBackend::TextTexture(const std::string& text, int pixels) {
    if (!renderer_) return nullptr;
    return texts_
        .Get(text, pixels,
             [&] {
                 const SurfacePtr s = FontLibrary::Render(text, pixels);
                 // Four bytes per pixel: a run of 120 x 20 is entered as 9600 bytes. A run that
                 // renders to nothing is entered as a null texture of 0 bytes.
                 const std::size_t bytes = s ? static_cast<std::size_t>(s->w) * s->h * 4 : 0;
                 return TextCache<TexturePtr>::Made{TexturePtr(ToTexture(renderer_, s.get())),
                                                    bytes};
             })
        .get();
}

SDL_Texture* SdlRenderBackend::CommandTexture(const engine::DrawCommand& c, bool& skip) {
    skip = false;
    // Only text can set skip. A sprite whose texture is null goes on and is filled with its vertex
    // colours.
    if (c.kind == DrawKind::Sprite) return SpriteTexture(c.sprite);
    if (c.kind != DrawKind::Text) return nullptr;
    SDL_Texture* t = TextTexture(c.text, c.fontPixels);
    skip = t == nullptr;  // nothing to show (an empty run)
    return t;
}

// Only looks up and never loads, so CommandTexture must have run for the same command just before;
// that also ensures the entry is this sprite's and not one left at a reused address.
bool SdlRenderBackend::OpaqueTexture(const engine::DrawCommand& c) const {
    if (c.kind != DrawKind::Sprite || !c.sprite) return false;
    const auto it = sprites_.find(c.sprite.get());
    return it != sprites_.end() && it->second.opaque;
}

void SdlRenderBackend::FlushBatch() {
    if (!batch_.empty()) {
        if (batchTexture_) {
            // CopyAlignedQuad leaves its tint and blend mode on the texture. Here the tint is in
            // the vertices, so the texture's own must go back to 255 or the colours would be
            // multiplied twice.
            SDL_SetTextureBlendMode(batchTexture_, static_cast<SDL_BlendMode>(batchBlend_));
            SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
            SDL_SetTextureAlphaMod(batchTexture_, 255);
        }
        // Without an index list SDL takes the vertices three by three as triangles.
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
    // The cheap tests come first, so a command that is off the target or fully transparent does
    // not cause its picture to be loaded or its text rasterised.
    if (c.vertexCount == 0) return;
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    if (AllTransparent(v, c.vertexCount)) return;
    const VertexBox box = BoundsOf(v, c.vertexCount);
    if (box.Outside(target_)) return;
    bool skip = false;
    SDL_Texture* tex = CommandTexture(c, skip);
    if (skip) return;
    // Both the picture and the vertex colours must be at full alpha; a faded tint on an opaque
    // picture still needs blending.
    const bool opaque = tex && OpaqueTexture(c) && AllOpaque(v, c.vertexCount);
    // Reached by the first visible command only, while the batch is still empty, so the clear
    // lands beneath everything. An opaque picture over the whole target makes it needless.
    if (clearPending_) {
        clearPending_ = false;
        if (!opaque || !QuadCovers(v, c.vertexCount, box, target_)) Clear();
    }
    const int blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (software_ && c.vertexCount == 6 && CopyAlignedQuad(tex, v, blend)) return;
    // A batch has one texture and one blend mode, so a change of either sends what was gathered
    // before, which keeps the drawing order. Untextured commands always blend, so for them the
    // mode needs no comparison.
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

// SDL's software renderer copies an unrotated picture far faster than it fills triangles, and
// its triangle filler is not safe for every quad a frame holds, so there such quads are copied.
bool SdlRenderBackend::CopyAlignedQuad(SDL_Texture* tex, const DrawVertex* v, int blend) {
    SDL_FRect dst;
    float uv[4];
    if (!AsAlignedQuad(v, dst, uv)) return false;
    // Commands gathered earlier lie beneath this quad and must reach SDL before it.
    FlushBatch();
    batchTexture_ = nullptr;
    ++calls_;
    const Color32 col = v[0].color;
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // SDL wants a source box of positive size, so the texture corners are sorted here and their
    // direction is given as a flip below. On a 64 pixel wide texture, u from 0.75 to 0.25 gives x
    // 16, width 32 and a horizontal flip. A sliver that rounds to nothing still takes one pixel.
    const float u0 = std::min(uv[0], uv[2]), u1 = std::max(uv[0], uv[2]);
    const float v0 = std::min(uv[1], uv[3]), v1 = std::max(uv[1], uv[3]);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)),
                       static_cast<int>(std::lround(v0 * th)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    int flip = SDL_FLIP_NONE;
    if (uv[0] > uv[2]) flip |= SDL_FLIP_HORIZONTAL;
    if (uv[1] > uv[3]) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(blend));
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

void SdlRenderBackend::Clear() {
    // The clear colour's alpha is ignored; the target starts opaque.
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
    ++calls_;
}

void SdlRenderBackend::Draw(const DrawList& list, const Color& clear) {
    if (!renderer_) return;
    texts_.BeginFrame();
    clear_ = ToColor32(clear);
    target_ = size();
    clearPending_ = true;
    calls_ = 0;
    batchTexture_ = nullptr;
    for (const engine::DrawCommand& cmd : list.commands())
        DrawCommand(list, cmd);
    // A clear still pending after this means that nothing visible was found and the batch was
    // empty, so the clear below cannot wipe anything drawn. An empty frame still gets its
    // background.
    FlushBatch();
    if (clearPending_) Clear();
    clearPending_ = false;
    lastCalls_ = calls_;
    texts_.EndFrame();
}

void SdlRenderBackend::Present() {
    // Does nothing off screen, where the surface already holds the pixels.
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

// Meant to run between Draw and Present: SDL does not promise the back buffer's contents once it
// has been shown.
std::optional<CapturedImage> SdlRenderBackend::Capture() {
    if (!renderer_) return std::nullopt;
    CapturedImage img;
    const Vector2 s = size();
    img.width = static_cast<int>(s.x);
    img.height = static_cast<int>(s.y);
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    // Rows are packed with no padding: at 320 x 200 each takes 1280 bytes and the whole image
    // 256000.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                             img.width * 4) != 0) {
        Log::Errorf("Screen capture failed: {}", SDL_GetError());
        return std::nullopt;
    }
    return img;
}

}  // namespace engine
