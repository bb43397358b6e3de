#include "engine/runtime/WindowBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Open(World& world, const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Errorf("No display for the window: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowBackend> w(new WindowBackend());
    w->videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height, flags);
    if (!w->window_) {
        Log::Errorf("Could not open the window: {}", SDL_GetError());
        return nullptr;
    }
    w->renderer_ = SdlRenderBackend::ForWindow(w->window_, o.softwareRenderer);
    if (!w->renderer_) return nullptr;
    world.Service<RenderService>().SetBackend(w->renderer_);
    Log::Infof("Window open: {} x {}", o.width, o.height);
    return w;
}

WindowBackend::~WindowBackend() {
    // The world may still hold the renderer; it goes quiet before the window goes.
    if (renderer_) renderer_->Shutdown();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::SetFocus(World& world, bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    Application::Pause(world, !focused);
}

bool WindowBackend::Handle(World& world, const SDL_Event& e) {
    for (const EventSink& sink : sinks_)
        sink(e);
    EventSystem& ui = EventSystem::Of(world);
    const Vector2 pixels = world.Service<RenderService>().screenSize();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window coordinates to renderer pixels (they differ on high-density screens), y up.
    const float sx = ww > 0 ? pixels.x / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? pixels.y / static_cast<float>(wh) : 1.0f;
    auto screenPoint = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * sx, pixels.y - static_cast<float>(y) * sy};
    };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(world, false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(world, true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                ui.PointerDown(kMousePointer, screenPoint(e.button.x, e.button.y), false);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                ui.PointerUp(kMousePointer, screenPoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            ui.PointerMove(kMousePointer, screenPoint(e.motion.x, e.motion.y));
            break;
        default:
            break;
    }
    return true;
}

bool WindowBackend::PollEvents(World& world) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!Handle(world, e)) open = false;
    return open;
}

void WindowBackend::Present(World&) {
    renderer_->Present();
}

}  // namespace engine
