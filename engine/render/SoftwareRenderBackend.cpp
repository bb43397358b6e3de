/*
 * Composites a DrawList on the CPU into 32-bit pixels, either the window surface's own or a buffer
 * that Present converts for it. Each Draw first binds the target with BindTarget, whose channel
 * layout every cached picture shares, then drops unseen commands, finds each picture and
 * rasterises it. Sprites drawn the same way in successive frames at another size get a
 * ready-scaled copy from ScaledPicture. These copies are keyed by the address of their source
 * image, so ForgetScaled must run before a single source is erased. The frame counter ages both
 * kinds of picture, and eviction waits until the commands are done.
 */
#include "engine/render/SoftwareRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpritePicture.h"

namespace engine {
namespace {

// The layout of a 32-bit format with one byte per channel and alpha (or nothing) in the top
// byte; false for any other format.
bool LayoutOf(const SDL_PixelFormat& f, PixelLayout& out) {
    // A format without alpha passes too, since its unused top byte can be written freely.
    if (f.BytesPerPixel != 4 || (f.Amask != 0 && f.Amask != 0xFF000000u)) return false;
    const auto shift = [](Uint32 mask, int& s) {
        if (mask != 0xFFu && mask != 0xFF00u && mask != 0xFF0000u) return false;
        // The shift is the count of zero bits below the mask: 0xFF00 gives 8.
        s = std::countr_zero(mask);
        return true;
    };
    PixelLayout l;
    if (!shift(f.Rmask, l.r) || !shift(f.Gmask, l.g) || !shift(f.Bmask, l.b)) return false;
    // Two channels in one byte would overwrite each other.
    if (l.r == l.g || l.g == l.b || l.r == l.b) return false;
    out = l;
    return true;
}

// A surface's pixels in the layout with premultiplied colour.
PixelImage ToPixelImage(SDL_Surface* surface, const PixelRaster& raster) {
    // A missing surface or a failed conversion gives an empty image of width 0, which callers take
    // to mean nothing to draw.
    if (!surface) return {};
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return {};
    PixelImage img = PixelImage::Make(argb->w, argb->h);
    img.opaque = true;
    for (int y = 0; y < img.height; ++y) {
        // The pitch is in bytes and may be larger than the width times four, so each row is found
        // from it.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch);
        std::uint32_t* out = img.Row(y);
        for (int x = 0; x < img.width; ++x) {
            // In ARGB8888 alpha is the top byte: 0x80FF0000 reads as red 255, green 0, blue 0,
            // alpha 128.
            const Uint32 p = row[x];
            const Color32 c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
            // One pixel below full alpha is enough to lose the flag, which Draw relies on when it
            // leaves out the clear.
            if (c.a != 255) img.opaque = false;
            out[x] = raster.Pack(c);
        }
    }
    img.RepeatEdges();
    return img;
}

// Scaled pictures worth keeping: at least this many pixels, at most this many kept in all (in
// screens), each let go after this many frames unused.
constexpr int kScaledMinPixels = 64 * 64;
// At 800 x 600 this allows 1440000 pixels in all.
constexpr std::size_t kScaledMaxScreens = 3;
constexpr long long kScaledKeepFrames = 30;
// Bounds the keys noted per frame, which are searched one by one. Both lists reserve this much at
// the start, so noting a key does not allocate while drawing.
constexpr std::size_t kSeenMax = 32;
// A picture not drawn for this many frames (ten seconds) is let go; looked for once a second.
constexpr long long kPictureKeepFrames = 600;
constexpr long long kPictureSweepFrames = 60;

}  // namespace

// The floats are compared exactly, so a quad that moves by a fraction of a pixel is a different
// key. Colour is left out because one scaled copy serves every tint.
bool SoftwareRenderBackend::ScaledKey::operator==(const ScaledKey& o) const {
    return image == o.image && quad.left == o.quad.left && quad.top == o.quad.top &&
           quad.right == o.quad.right && quad.bottom == o.quad.bottom &&
           quad.uvTopLeft.x == o.quad.uvTopLeft.x && quad.uvTopLeft.y == o.quad.uvTopLeft.y &&
           quad.uvBottomRight.x == o.quad.uvBottomRight.x &&
           quad.uvBottomRight.y == o.quad.uvBottomRight.y && targetWidth == o.targetWidth &&
           targetHeight == o.targetHeight;
}

std::unique_ptr<SoftwareRenderBackend> SoftwareRenderBackend::ForWindow(SDL_Window* window) {
    // The window's surface is shown by the video driver itself; else SDL would put it on
    // screen through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SoftwareRenderBackend> b(new SoftwareRenderBackend());
    b->window_ = window;
    b->seen_.reserve(kSeenMax);
    b->seenBefore_.reserve(kSeenMax);
    // Binding now shows at once whether the window can give a surface; the caller gets null if
    // not.
    if (!b->BindTarget()) {
        Log::Errorf("The window gives no surface to draw in: {}", SDL_GetError());
        return nullptr;
    }
    return b;
}

std::unique_ptr<SoftwareRenderBackend> SoftwareRenderBackend::Offscreen(int width, int height) {
    std::unique_ptr<SoftwareRenderBackend> b(new SoftwareRenderBackend());
    b->seen_.reserve(kSeenMax);
    b->seenBefore_.reserve(kSeenMax);
    b->width_ = std::max(1, width);
    b->height_ = std::max(1, height);
    // With at least one pixel the buffer is never empty, so the BindTarget call below succeeds.
    b->own_.assign(static_cast<std::size_t>(b->width_) * b->height_, 0xFF000000u);
    b->raster_.SetLayout({0, 8, 16});  // the bytes of RGBA in memory order
    b->BindTarget();
    return b;
}

// The scaled copies and noted keys point at images in sprites_, so they are dropped along with
// them. The surface belongs to the window and is only forgotten here, not freed.
void SoftwareRenderBackend::Shutdown() {
    scaled_.clear();
    seen_.clear();
    seenBefore_.clear();
    sprites_.clear();
    texts_.Clear();
    window_ = nullptr;
    surface_ = nullptr;
}

// Asks the window itself, because width_ and height_ follow a resize only when BindTarget next
// runs.
Vector2 SoftwareRenderBackend::size() const {
    if (!window_) return {static_cast<float>(width_), static_cast<float>(height_)};
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SoftwareRenderBackend::BindTarget() {
    if (!window_) {
        if (own_.empty()) return false;
        raster_.SetTarget({own_.data(), width_, height_, width_});
        return true;
    }
    // The same surface every frame until the window's size changes.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->w <= 0 || s->h <= 0 || !s->pixels) return false;
    // The size is compared as well as the pointer, since a new surface may be given the old one's
    // address.
    if (s != surface_ || s->w != width_ || s->h != height_) {
        surface_ = s;
        width_ = s->w;
        height_ = s->h;
        PixelLayout layout;
        // Drawing straight into the surface needs a known channel layout, rows that are whole
        // pixels long and memory that is open without locking. If one of these fails, drawing goes
        // to own_ instead.
        convert_ = !LayoutOf(*s->format, layout) || s->pitch % 4 != 0 || SDL_MUSTLOCK(s);
        if (convert_) {
            layout = PixelLayout{};  // ARGB8888, converted when shown
            own_.assign(static_cast<std::size_t>(width_) * height_, 0xFF000000u);
        } else {
            // Assigning and clearing alone would keep the memory; drawing directly has no use for
            // it.
            own_.clear();
            own_.shrink_to_fit();
        }
        if (!(layout == raster_.layout())) {
            // Pictures made for the old channel order are made again.
            scaled_.clear();
            sprites_.clear();
            texts_.Clear();
        }
        raster_.SetLayout(layout);
        Log::Infof("Compositor: drawing {} x {} {}", width_, height_,
                   convert_ ? "converted to the window's format" : "in the window's pixels");
    }
    if (convert_)
        raster_.SetTarget({own_.data(), width_, height_, width_});
    else
        raster_.SetTarget({static_cast<std::uint32_t*>(s->pixels), width_, height_, s->pitch / 4});
    return true;
}

const PixelImage* SoftwareRenderBackend::SpriteImage(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
        if (it->second.sprite.lock() == sprite) {
            it->second.lastUsed = frame_;
            // An empty image stays cached as well, so a picture that could not be loaded is not
            // tried again on every draw.
            return it->second.image.width > 0 ? &it->second.image : nullptr;
        }
        // Must come before the erase: a new picture could land at the same address and be matched
        // with the old one's scaled copies.
        ForgetScaled(&it->second.image);
        sprites_.erase(it);  // an old sprite's address, reused
    }
    PictureBudget budget = Budget();
    const SurfacePtr surface = SpritePicture::Load(*sprite, budget);
    // The entry is stamped with the current frame, so the next sweep does not take it for unused.
    SpriteEntry& e = sprites_[sprite.get()] =
        SpriteEntry{sprite, ToPixelImage(surface.get(), raster_), frame_};
    return e.image.width > 0 ? &e.image : nullptr;
}

int SoftwareRenderBackend::PreloadSprites() {
    std::vector<std::shared_ptr<const Sprite>> todo;
    for (const std::string& name : SpriteLibrary::Names()) {
        auto sprite = SpriteLibrary::Get(name);
        const auto it = sprites_.find(sprite.get());
        // A sprite that already has an entry is passed over, even if its image came out empty.
        if (sprite->imagePath.empty() ||
            (it != sprites_.end() && it->second.sprite.lock() == sprite))
            continue;
        todo.push_back(std::move(sprite));
    }
    // The pictures are rasterised on worker threads, then put in our channel order here.
    PictureBudget budget = Budget();
    std::vector<SurfacePtr> surfaces = SpritePicture::LoadAll(todo, budget);
    int made = 0;
    for (std::size_t i = 0; i < todo.size(); ++i) {
        if (const auto it = sprites_.find(todo[i].get()); it != sprites_.end()) {
            ForgetScaled(&it->second.image);  // an old sprite's address, reused
            sprites_.erase(it);
        }
        // Age counts from the preload: a picture that is then not drawn for more than
        // kPictureKeepFrames is let go and loaded again when needed.
        const SpriteEntry& e = sprites_[todo[i].get()] =
            SpriteEntry{todo[i], ToPixelImage(surfaces[i].get(), raster_), frame_};
        surfaces[i].reset();  // so that the pictures are not held twice over
        if (e.image.width > 0) ++made;
    }
    return made;
}

const PixelImage* SoftwareRenderBackend::TextImage(const std::string& text, int pixels) {
    const PixelImage& img = texts_.Get(text, pixels, [&] {
        const SurfacePtr s = FontLibrary::Render(text, pixels);
        PixelImage img = ToPixelImage(s.get(), raster_);
        // Measured before the move on the next line empties img.
        const std::size_t bytes = img.pixels.size() * sizeof(std::uint32_t);
        return TextCache<PixelImage>::Made{std::move(img), bytes};
    });
    return img.width > 0 ? &img : nullptr;
}

// A null result has two meanings: with skip false it is a solid fill, with skip true the command
// is left out.
const PixelImage* SoftwareRenderBackend::CommandImage(const DrawCommand& c, bool& skip) {
    skip = false;
    if (c.kind == DrawKind::Solid) return nullptr;
    const PixelImage* img =
        c.kind == DrawKind::Sprite ? SpriteImage(c.sprite) : TextImage(c.text, c.fontPixels);
    skip = img == nullptr;  // nothing to show (an empty run, a sprite with no pixels)
    return img;
}

// What lies wholly off the target or shows nothing is left out; when the first thing drawn is
// an opaque picture over the whole target, so is the clear.
void SoftwareRenderBackend::Draw(const DrawList& list, const Color& clear) {
    texts_.BeginFrame();
    // Counts calls to Draw, and is the clock for every lastUsed stamp and for both evictions.
    ++frame_;
    if (!BindTarget()) return;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    bool clearPending = true;
    for (const DrawCommand& c : list.commands()) {
        if (c.vertexCount == 0) continue;
        const DrawVertex* v = list.vertices().data() + c.firstVertex;
        if (AllTransparent(v, c.vertexCount)) continue;
        const VertexBox box = BoundsOf(v, c.vertexCount);
        if (box.Outside({w, h})) continue;
        bool skip = false;
        const PixelImage* img = CommandImage(c, skip);
        if (skip) continue;
        // Decided only after the skip test, so a command with nothing to show does not use up the
        // clear. It is left out only for an image with full alpha in both pixels and vertices that
        // covers the target.
        if (clearPending) {
            clearPending = false;
            if (!img || !img->opaque || !AllOpaque(v, c.vertexCount) ||
                !QuadCovers(v, c.vertexCount, box, {w, h}))
                raster_.Clear(ToColor32(clear));
        }
        // Only upright sprite quads at a size other than the picture's own can gain from a scaled
        // copy. When ScaledPicture has none, the quad is drawn from the source image below.
        AlignedQuad q;
        if (img && c.kind == DrawKind::Sprite && PixelRaster::AsAlignedQuad(v, c.vertexCount, q) &&
            !PixelRaster::AtOwnSize(q, *img))
            if (const Scaled* scaled = ScaledPicture(*img, q)) {
                DrawScaled(*scaled, q.color);
                continue;
            }
        raster_.Draw(v, c.vertexCount, img);
    }
    // Nothing visible was drawn, so the frame is just the background.
    if (clearPending) raster_.Clear(ToColor32(clear));
    texts_.EndFrame();
    // Runs after the loop, so no scaled copy or picture is let go while a command may still use
    // it.
    EvictScaled();
    if (frame_ % kPictureSweepFrames == 0) EvictPictures();
}

// Answers a ready-scaled copy, or null when the caller should draw from the source. A copy is made
// only for a key also noted in the previous frame, so a sprite that moves or changes size each
// frame never pays for one. The pointer is for immediate use, as adding or evicting copies may
// move or remove the entry.
const SoftwareRenderBackend::Scaled* SoftwareRenderBackend::ScaledPicture(const PixelImage& image,
                                                                          const AlignedQuad& q) {
    const PixelRect rect = raster_.Covered(q);
    // The limit is 4096 pixels: 100 x 40 is too small, 100 x 41 is enough.
    if (rect.empty() || rect.width() * rect.height() < kScaledMinPixels) return nullptr;
    ScaledKey key{&image, q, width_, height_};
    // Blanked so that the stored quad carries no particular tint; DrawScaled gets the colour
    // separately.
    key.quad.color = {};
    for (Scaled& s : scaled_)
        if (s.key == key) {
            s.lastUsed = frame_;
            return &s;
        }
    if (std::find(seenBefore_.begin(), seenBefore_.end(), key) == seenBefore_.end()) {
        // Past the limit a key is simply not noted, and that sprite is drawn from its source until
        // a later frame has room.
        if (seen_.size() < kSeenMax) seen_.push_back(key);
        return nullptr;
    }
    std::size_t kept = 0;
    for (const Scaled& s : scaled_)
        kept += static_cast<std::size_t>(s.image.width) * static_cast<std::size_t>(s.image.height);
    const std::size_t screen = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // With an 800 x 600 target, two full-screen copies hold 960000 pixels and a third just fits at
    // 1440000; a fourth is refused until one is evicted.
    if (kept + static_cast<std::size_t>(rect.width()) * rect.height() > kScaledMaxScreens * screen)
        return nullptr;
    // Drawn once into a picture of the covered pixels, at full colour: the quad's own colour
    // is put on each time it is copied.
    Scaled s;
    s.key = key;
    s.rect = rect;
    s.lastUsed = frame_;
    s.image = PixelImage::Make(rect.width(), rect.height());
    PixelRaster r;
    // The copy must have the target's channel order, since it is later drawn there like any other
    // picture.
    r.SetLayout(raster_.layout());
    r.SetTarget({s.image.Row(0), rect.width(), rect.height(), s.image.stride});
    // Moves the quad so that the covered box starts at 0, 0 and keeps the fractions: a left edge
    // at 100.5 in a box from 100 becomes 0.5, so sampling matches a direct draw.
    const float dx = static_cast<float>(rect.x0), dy = static_cast<float>(rect.y0);
    const Vector2 bl{q.left - dx, q.bottom - dy}, tl{q.left - dx, q.top - dy},
        tr{q.right - dx, q.top - dy}, br{q.right - dx, q.bottom - dy};
    const Vector2 uvBl{q.uvTopLeft.x, q.uvBottomRight.y}, uvTr{q.uvBottomRight.x, q.uvTopLeft.y};
    const Color32 white{255, 255, 255, 255};
    const DrawVertex quad[6] = {{bl, uvBl, white}, {tl, q.uvTopLeft, white},
                                {tr, uvTr, white}, {bl, uvBl, white},
                                {tr, uvTr, white}, {br, q.uvBottomRight, white}};
    r.Draw(quad, 6, &image);
    s.image.opaque = image.opaque;
    s.image.RepeatEdges();
    scaled_.push_back(std::move(s));
    return &scaled_.back();
}

// The quad is exactly the covered pixel box with the whole copy across it, so each pixel of the
// copy falls on one target pixel and no scaling is left to do. The tint comes in through the
// vertices.
void SoftwareRenderBackend::DrawScaled(const Scaled& s, Color32 color) {
    const float x0 = static_cast<float>(s.rect.x0), y0 = static_cast<float>(s.rect.y0);
    const float x1 = static_cast<float>(s.rect.x1), y1 = static_cast<float>(s.rect.y1);
    const DrawVertex quad[6] = {{{x0, y1}, {0, 1}, color}, {{x0, y0}, {0, 0}, color},
                                {{x1, y0}, {1, 0}, color}, {{x0, y1}, {0, 1}, color},
                                {{x1, y0}, {1, 0}, color}, {{x1, y1}, {1, 1}, color}};
    raster_.Draw(quad, 6, &s.image);
}

// Clears all three lists, because a key left in any of them could match a later image at the same
// address. Only the address is compared; the image is not read.
void SoftwareRenderBackend::ForgetScaled(const PixelImage* image) {
    std::erase_if(scaled_, [&](const Scaled& s) { return s.key.image == image; });
    std::erase_if(seen_, [&](const ScaledKey& k) { return k.image == image; });
    std::erase_if(seenBefore_, [&](const ScaledKey& k) { return k.image == image; });
}

void SoftwareRenderBackend::EvictScaled() {
    // A copy last used in frame 10 is kept through frame 40 and goes in frame 41.
    std::erase_if(scaled_,
                  [&](const Scaled& s) { return frame_ - s.lastUsed > kScaledKeepFrames; });
    // This frame's keys become the previous frame's, which ScaledPicture checks next time.
    // Swapping and clearing keeps the reserved memory of both lists, and must happen once per
    // drawn frame.
    std::swap(seen_, seenBefore_);
    seen_.clear();
}

// An empty image adds no pixels but still counts as an entry.
PictureBudget SoftwareRenderBackend::Budget() const {
    std::size_t held = 0;
    for (const auto& [key, e] : sprites_)
        held += static_cast<std::size_t>(e.image.width) * static_cast<std::size_t>(e.image.height);
    return PictureBudget::Holding(held, sprites_.size());
}

void SoftwareRenderBackend::EvictPictures() {
    const std::size_t before = sprites_.size();
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        // A picture whose sprite has gone is dropped at the next sweep whatever its age. One last
        // used in frame 100 has aged 560 at the sweep of frame 660 and stays, then 620 at frame
        // 720 and goes.
        if (frame_ - it->second.lastUsed <= kPictureKeepFrames && !it->second.sprite.expired()) {
            ++it;
            continue;
        }
        ForgetScaled(&it->second.image);
        it = sprites_.erase(it);
    }
    // Asked for only when a picture really went, so a sweep that finds nothing stays cheap.
    if (sprites_.size() != before) ReturnFreeMemory();
}

// Copies own_, which is ARGB8888 in this mode, into the surface in its own format. BindTarget gave
// both the same size. Locking covers surfaces that need it and succeeds at once for the others.
void SoftwareRenderBackend::ConvertToWindow() {
    SDL_Surface* s = surface_;
    if (!s || own_.empty() || SDL_LockSurface(s) != 0) return;
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ARGB8888, own_.data(), width_ * 4,
                      s->format->format, s->pixels, s->pitch);
    SDL_UnlockSurface(s);
}

void SoftwareRenderBackend::Present() {
    if (!window_ || !surface_) return;
    if (convert_) ConvertToWindow();
    const bool shown = SDL_UpdateWindowSurface(window_) == 0;
    if (!shown && !presentFailed_)  // said once, not every frame
        Log::Warningf("The window did not take the frame: {}", SDL_GetError());
    // Success resets this, so a later failure after a good frame is logged again.
    presentFailed_ = !shown;
}

std::optional<CapturedImage> SoftwareRenderBackend::Capture() {
    const PixelTarget& t = raster_.target();
    if (!t.pixels || (window_ && !surface_)) return std::nullopt;
    // A window whose size changed since the last frame has let that frame's pixels go.
    if (window_ && !convert_ && SDL_GetWindowSurface(window_) != surface_) {
        Log::Warning(
            "Screen capture: the window changed size since the last frame; nothing captured");
        return std::nullopt;
    }
    CapturedImage img;
    img.width = t.width;
    img.height = t.height;
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    std::uint8_t* out = img.rgba.data();
    for (int y = 0; y < t.height; ++y) {
        // The stride is in pixels here and may exceed the width, so rows are not assumed to follow
        // each other without gaps.
        const std::uint32_t* row = t.pixels + static_cast<std::size_t>(y) * t.stride;
        for (int x = 0; x < t.width; ++x, out += 4) {
            const Color32 c = raster_.Unpack(row[x]);
            // Every frame starts from an opaque clear, so what shows is opaque.
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = 255;
        }
    }
    return img;
}

}  // namespace engine
