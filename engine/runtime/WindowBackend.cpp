/*
 * Opens an SDL window, picks what draws into it and carries its events into the engine. Open
 * starts SDL's video, creates the window, chooses a renderer and gives it to the world's
 * RenderService, keeping a reference for Present. Each polled event goes to the sinks, then the
 * UI, then the input module, and last to the window handling, where a close makes PollEvents
 * answer false. The destructor takes things down in reverse order and copes with a window that was
 * only partly opened.
 */
#include "engine/runtime/WindowBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuProbe.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Tries our compositor first, then SDL's software renderer, and gives null when neither can be
// had. The reason passed in only goes to the log.
std::shared_ptr<RenderBackend> Compositor(SDL_Window* window, const std::string& why) {
    std::shared_ptr<RenderBackend> b = SoftwareRenderBackend::ForWindow(window);
    if (b) {
        Log::Infof("Renderer: compositor (no GPU: {})", why);
        return b;
    }
    auto sdl = SdlRenderBackend::ForWindow(window, true);
    if (sdl) Log::Infof("Renderer: {}", sdl->name());
    return sdl;
}

// SDL's renderer when one is asked for (SDL_RENDER_DRIVER, or its software one) or when the
// machine draws on a GPU; else ours, which costs far less than a GL driver's software
// rasteriser. The display is asked first, so that where it plainly has no GPU no GL driver
// is loaded at all.
std::shared_ptr<RenderBackend> ChooseRenderer(SDL_Window* window, const WindowOptions& o) {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as unset. An explicit choice is kept even if it draws in software, and
    // when it fails the answer is null, with no fallback to the compositor.
    if (o.softwareRenderer || (named && *named)) {
        auto sdl = SdlRenderBackend::ForWindow(window, o.softwareRenderer);
        if (sdl) Log::Infof("Renderer: {}", sdl->name());
        return sdl;
    }
    std::string why;
    if (!GpuProbe::DisplayMayHaveGpu(window, why)) return Compositor(window, why);
    auto sdl = SdlRenderBackend::ForWindow(window);
    if (!sdl) return Compositor(window, "SDL has no renderer for the window");
    std::string rasteriser = GpuProbe::SoftwareRasteriser(sdl->renderer());
    // Both tests must pass: no software rasteriser found behind the renderer, and the renderer not
    // a software one itself. Otherwise the lines below word the reason for the log and the
    // compositor takes over.
    if (rasteriser.empty() && !sdl->software()) {
        Log::Infof("Renderer: {}", sdl->name());
        return sdl;
    }
    if (rasteriser.empty())
        rasteriser = "SDL offers no accelerated renderer";
    else
        rasteriser = "SDL's renderer runs on " + rasteriser;
    // SDL allows one renderer to a window, so this one is shut down before Compositor attaches
    // another to the same window.
    sdl->Shutdown();
    return Compositor(window, rasteriser);
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(World& world, const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Errorf("No display for the window: {}", SDL_GetError());
        return nullptr;
    }
    // From here each early return destroys w, and its destructor undoes what was done so far. The
    // constructor is private, which is why make_unique cannot be used.
    std::unique_ptr<WindowBackend> w(new WindowBackend());
    // Tells the destructor that the video subsystem has to be quit, even if no window gets made.
    w->videoStarted_ = true;
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    // Can only be checked after the start of SDL's video, since that is when SDL picks its driver.
    if (o.requireDisplay && (driver == "offscreen" || driver == "dummy")) {
        Log::Errorf(
            "No display for the window: only SDL's \"{}\" video driver, which shows nothing",
            driver);
        return nullptr;
    }
    // Window coordinates are pixels (no high-density scaling), as the input module reads them.
    Uint32 flags = 0;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height, flags);
    if (!w->window_) {
        Log::Errorf("Could not open the window: {}", SDL_GetError());
        return nullptr;
    }
    w->renderer_ = ChooseRenderer(w->window_, o);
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
    // Only a change gets through, so a repeated focus event does not pause twice. The window
    // starts as focused, so a first focus gain sends nothing.
    if (focused == focused_) return;
    focused_ = focused;
    Application::Pause(world, !focused);
}

// The UI gets the same pointers as the input module: the mouse as pointer 0, each finger by
// the id the input module gives it (read before the input module lets a lifted one go).
void WindowBackend::FeedUi(World& world, const SDL_Event& e) {
    EventSystem& ui = EventSystem::Of(world);
    InputSystem& input = world.Service<InputSystem>();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Turns SDL's y, counted down from the top, into one counted up from the bottom. With a height
    // of 960, row 0 becomes 959 and row 959 becomes 0.
    auto fromWindow = [&](int x, int y) {
        return Vector2{static_cast<float>(x), h - 1.0f - static_cast<float>(y)};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can make up mouse events from touches. They are dropped because the finger
            // events below already report the touch, and one tap would otherwise press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                ui.PointerDown(InputSystem::kMousePointer, fromWindow(e.button.x, e.button.y),
                               false);
            else
                ui.PointerUp(InputSystem::kMousePointer, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                ui.PointerMove(InputSystem::kMousePointer, fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The opposite case: a touch made up from the mouse, which the mouse cases above
            // already handle.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const int id =
                input.PointerForDeviceFinger(static_cast<std::int64_t>(e.tfinger.fingerId));
            // Finger positions are fractions of the window, not pixels. On 540 x 960, x 0.5 and y
            // 0.25 give (270, 720).
            const Vector2 p{e.tfinger.x * w, (1.0f - e.tfinger.y) * h};
            if (e.type == SDL_FINGERDOWN)
                ui.PointerDown(id, p, true);
            else if (e.type == SDL_FINGERMOTION)
                ui.PointerMove(id, p);
            else
                ui.PointerUp(id, p);
            break;
        }
        default:
            break;
    }
}

bool WindowBackend::Handle(World& world, const SDL_Event& e) {
    for (const EventSink& sink : sinks_)
        sink(e);
    FeedUi(world, e);
    FeedSdlEvent(world.Service<InputSystem>(), e);
    switch (e.type) {
        // By now the sinks, the UI and the input module have had the event, so a close request
        // reaches them as well.
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(world, false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(world, true);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                world.Service<RenderService>().screenSize();  // the Screen follows the window
            break;
        default:
            break;
    }
    return true;
}

bool WindowBackend::PollEvents(World& world) {
    // The queue is drained even after a close request, so events behind it are still delivered,
    // and a later event cannot turn the answer back to true.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!Handle(world, e)) open = false;
    return open;
}

void WindowBackend::Present(World&) {
    // Never null here: Open hands out a WindowBackend only once it has a renderer.
    renderer_->Present();
}

}  // namespace engine
