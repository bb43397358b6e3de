#pragma once
// Draws the frame's list with an SDL renderer: into a window, or off screen with the
// software renderer (tests, benchmarks). Sprite textures come from the image file under the
// resource root (an SVG rasterised at the sprite's size), or a placeholder; texts are
// rasterised once per run and size, then reused.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/PictureBudget.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
  public:
    // A renderer for the window (software when asked, else the best available).
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool software = false);
    // A software renderer on a surface of its own; needs no video driver.
    static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height);
    ~SdlRenderBackend() override;
    // Frees the renderer and its textures now (before its window goes); later calls do nothing.
    void Shutdown() override;

    Vector2 size() const override;
    void Draw(const DrawList& list, const Color& clear) override;
    void Present() override;
    std::optional<CapturedImage> Capture() override;

    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's name for the renderer ("opengl", "software"...), and whether it is SDL's own
    // software one.
    const std::string& name() const { return name_; }
    bool software() const { return software_; }
    // Cached textures (also for drawing past the list, as the benchmark's baseline does).
    SDL_Texture* SpriteTexture(const std::shared_ptr<const Sprite>& sprite);
    SDL_Texture* TextTexture(const std::string& text, int pixels);
    int PreloadSprites() override;
    // The same for these sprites (those with a picture and no texture yet); the pictures are
    // rasterised on worker threads.
    int PreloadSprites(std::span<const std::shared_ptr<const Sprite>> sprites);
    std::size_t cachedTextCount() const { return texts_.size(); }
    // Drawing calls the last frame made to SDL (its clear included).
    int lastCallCount() const { return lastCalls_; }

  private:
    SdlRenderBackend() = default;
    SDL_Texture* StoreSprite(const std::shared_ptr<const Sprite>& sprite, SDL_Surface* surface);
    bool HasTexture(const std::shared_ptr<const Sprite>& sprite) const;
    void DrawCommand(const DrawList& list, const engine::DrawCommand& c);
    // The command's texture (null for a solid fill); skip when it has nothing to show.
    SDL_Texture* CommandTexture(const engine::DrawCommand& c, bool& skip);
    bool OpaqueTexture(const engine::DrawCommand& c) const;
    void FlushBatch();
    // Copies an unrotated one-colour quad at once (software renderers); false for other shapes.
    bool CopyAlignedQuad(SDL_Texture* tex, const DrawVertex* v, int blend);
    void Clear();

    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct SpriteEntry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel at full alpha
        std::size_t pixels = 0;
    };
    // What the cached pictures leave of the pictures' budget.
    PictureBudget Budget() const;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off screen only
    SDL_Renderer* renderer_ = nullptr;
    TextCache<TexturePtr> texts_;
    std::map<const Sprite*, SpriteEntry> sprites_;
    // Vertices of consecutive commands on one texture, drawn as one call.
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    int batchBlend_ = 0;  // an SDL_BlendMode
    // The frame being drawn: its clear colour, size, and whether the clear is still to come.
    Color32 clear_;
    Vector2 target_;
    bool clearPending_ = false;
    bool software_ = false;  // SDL's software renderer
    std::string name_ = "software";
    int calls_ = 0, lastCalls_ = 0;
};

}  // namespace engine
