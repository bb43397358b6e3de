#pragma once
// The game's window: an SDL window in the phone's portrait shape with its renderer: SDL's
// (the one SDL_RENDER_DRIVER names, else its accelerated one), or our own compositor when
// the machine has no GPU and SDL's accelerated renderer would be a software rasteriser. Each
// frame the application polls it (window events, pointer input) and has it present what the
// frame drew. Focus lost and regained pause and resume the application; the close button
// ends the loop through the application's quit path.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class RenderBackend;

struct WindowOptions {
    std::string title = "tavimor";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    // SDL's software renderer (tests: its pixels are exact).
    bool softwareRenderer = false;
    // Refuse SDL's drivers that show nothing ("offscreen", "dummy"), which SDL falls back to
    // when there is no display. Tests that draw off-screen leave this off.
    bool requireDisplay = false;
};

class WindowBackend final : public FrameBackend {
  public:
    // Opens the window and attaches its renderer to the world; null (logged) when there is
    // no display (or, with requireDisplay, only a driver that shows nothing).
    static std::unique_ptr<WindowBackend> Open(World& world, const WindowOptions& options = {});
    ~WindowBackend() override;

    bool PollEvents(World& world) override;
    void Present(World& world) override;

    // Also receives every SDL event (the UI and the input module get theirs already).
    using EventSink = std::function<void(const SDL_Event&)>;
    void AddEventSink(EventSink sink) { sinks_.push_back(std::move(sink)); }

    SDL_Window* window() const { return window_; }
    RenderBackend& renderer() const { return *renderer_; }

  private:
    WindowBackend() = default;
    // Answers false on a close request.
    bool Handle(World& world, const SDL_Event& e);
    void FeedUi(World& world, const SDL_Event& e);
    void SetFocus(World& world, bool focused);

    SDL_Window* window_ = nullptr;
    std::shared_ptr<RenderBackend> renderer_;
    std::vector<EventSink> sinks_;
    bool focused_ = true;
    bool videoStarted_ = false;
};

}  // namespace engine
