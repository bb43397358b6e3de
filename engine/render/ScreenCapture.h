#pragma once
// Reads the screen back: the world and the UI as they stand, drawn now by the window's
// renderer. Needs a back end that keeps pixels (the SDL one); headless answers nothing.
#include <optional>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/CapturedImage.h"

namespace engine {

class ScreenCapture {
  public:
    static std::optional<CapturedImage> Capture(World& world);
    static std::optional<CapturedImage> Capture() { return Capture(World::Current()); }
    // Writes a PNG into the persistent data folder (the name is kept inside it).
    static bool CaptureScreenshot(std::string_view fileName);
};

}  // namespace engine
