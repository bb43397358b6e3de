#pragma once
// Where a frame's draw list goes: nowhere (headless), an SDL renderer, or our own compositor.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // The target's size in pixels.
    virtual Vector2 size() const = 0;
    // Clears to `clear` and draws the list into the frame being built.
    virtual void Draw(const DrawList& list, const Color& clear) = 0;
    // Shows the frame (windowed back ends).
    virtual void Present() {}
    // The frame drawn last, or nothing when this back end keeps no pixels.
    virtual std::optional<CapturedImage> Capture() = 0;
    // Makes the pictures of every sprite in the library that has one, so that no frame waits
    // for a rasterisation later; answers how many were made.
    virtual int PreloadSprites() { return 0; }
    // Lets go of pictures and the target now (before the window goes); later calls do nothing.
    virtual void Shutdown() {}
};

// Keeps no pixels; remembers what it was given so headless runs and tests can look.
class NullRenderBackend final : public RenderBackend {
  public:
    explicit NullRenderBackend(Vector2 size = {540, 960}) : size_(size) {}
    Vector2 size() const override { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    void Draw(const DrawList& list, const Color& clear) override;
    std::optional<CapturedImage> Capture() override;

    long long framesDrawn() const { return frames_; }
    std::size_t lastCommandCount() const { return lastCommands_; }

  private:
    Vector2 size_;
    long long frames_ = 0;
    std::size_t lastCommands_ = 0;
};

}  // namespace engine
