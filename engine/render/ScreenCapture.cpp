/*
 * Draws one frame of a world with its render service's back end, then reads the pixels back from
 * that same back end and can write them out as a PNG.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderService.h"
#include "engine/core/Paths.h"

namespace engine {

std::optional<CapturedImage> ScreenCapture::Capture(World& world) {
    RenderService& render = world.Service<RenderService>();
    RenderBackend* backend = render.backend();
    if (!backend) {
        Log::Warning("Screen capture: no renderer; nothing captured");
        return std::nullopt;
    }
    DrawList frame;
    render.BuildFrame(frame);
    backend->Draw(frame, render.mainCamera().backgroundColor);
    return backend->Capture();
}

bool ScreenCapture::CaptureScreenshot(std::string_view fileName) {
    // A name that yields no path fails here, before anything is drawn.
    const auto path = Paths::PersistentData(fileName);
    if (!path) return false;
    const auto image = Capture();
    return image && image->SavePng(*path);
}

}  // namespace engine
