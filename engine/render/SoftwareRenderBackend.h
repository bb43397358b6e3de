#pragma once
// Draws the frame's list on the CPU with our own rasteriser, for machines without a GPU: into
// the window's own surface (no GL context, so no driver threads or memory behind it), or off
// screen into a buffer of its own (tests, benchmarks). Pictures are made once per sprite in
// the target's channel order with premultiplied colour; texts once per run and size. A large
// unrotated picture drawn scaled at the same place two frames running (a background, the
// ground) is kept scaled, so that later frames copy it. A picture not drawn for a while (the
// menu's, once a level plays) is let go, and made again if it comes back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureBudget.h"
#include "engine/render/PixelRaster.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextCache.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SoftwareRenderBackend final : public RenderBackend {
  public:
    // Draws into the window's surface; null (logged) when the window gives none.
    static std::unique_ptr<SoftwareRenderBackend> ForWindow(SDL_Window* window);
    static std::unique_ptr<SoftwareRenderBackend> Offscreen(int width, int height);
    ~SoftwareRenderBackend() override = default;
    void Shutdown() override;

    Vector2 size() const override;
    void Draw(const DrawList& list, const Color& clear) override;
    void Present() override;
    std::optional<CapturedImage> Capture() override;
    int PreloadSprites() override;

    // Cached pictures (null when there is nothing to draw).
    const PixelImage* SpriteImage(const std::shared_ptr<const Sprite>& sprite);
    const PixelImage* TextImage(const std::string& text, int pixels);
    std::size_t cachedTextCount() const { return texts_.size(); }
    std::size_t cachedTextBytes() const { return texts_.bytes(); }
    std::size_t scaledPictureCount() const { return scaled_.size(); }
    std::size_t pictureCount() const { return sprites_.size(); }
    const PixelLayout& layout() const { return raster_.layout(); }
    // True when frames are drawn straight into the window's pixels (no conversion).
    bool drawsInPlace() const { return window_ && !convert_; }

  private:
    SoftwareRenderBackend() = default;
    // Points the rasteriser at this frame's pixels; false when there are none.
    bool BindTarget();
    // The command's picture; `skip` when it has nothing to show.
    const PixelImage* CommandImage(const DrawCommand& c, bool& skip);
    void ConvertToWindow();
    // The quad's picture kept scaled to the quad, or null when it is not (yet) kept.
    struct Scaled;
    const Scaled* ScaledPicture(const PixelImage& image, const AlignedQuad& q);
    void DrawScaled(const Scaled& s, Color32 color);
    void ForgetScaled(const PixelImage* image);
    void EvictScaled();
    void EvictPictures();
    // What the cached pictures leave of the pictures' budget.
    PictureBudget Budget() const;

    struct SpriteEntry {
        std::weak_ptr<const Sprite> sprite;
        PixelImage image;
        long long lastUsed = 0;  // the frame it was last drawn (or made) in
    };
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's, not ours
    bool convert_ = false;            // the window's format is not one we draw: convert
    bool presentFailed_ = false;
    std::vector<std::uint32_t> own_;  // off screen, or before conversion
    int width_ = 0, height_ = 0;
    PixelRaster raster_;
    std::map<const Sprite*, SpriteEntry> sprites_;
    TextCache<PixelImage> texts_;
    // Where a picture was drawn scaled: kept once seen there two frames running.
    struct ScaledKey {
        const PixelImage* image = nullptr;
        AlignedQuad quad;  // its colour left out
        int targetWidth = 0, targetHeight = 0;
        bool operator==(const ScaledKey& o) const;
    };
    struct Scaled {
        ScaledKey key;
        PixelRect rect;
        PixelImage image;
        long long lastUsed = 0;
    };
    std::vector<Scaled> scaled_;
    std::vector<ScaledKey> seen_, seenBefore_;  // this frame's and the last's
    long long frame_ = 0;
};

}  // namespace engine
