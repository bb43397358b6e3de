#pragma once
// Whether the window's drawing would run on a GPU. Where the display plainly offers none (a
// virtual display, a remote one, Mesa told to rasterise in software) the answer comes without
// loading a GL driver; else SDL's renderer is made and its GL context says what draws.
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class GpuProbe {
  public:
    // False, with the reason in `why`, when the window's display cannot draw on a GPU.
    static bool DisplayMayHaveGpu(SDL_Window* window, std::string& why);
    // The software rasteriser behind the renderer ("llvmpipe (...)"), or empty when it draws on
    // a GPU or is not a GL renderer.
    static std::string SoftwareRasteriser(SDL_Renderer* renderer);
    // Whether a GL_RENDERER string names a software rasteriser.
    static bool IsSoftwareGlRenderer(const std::string& glRenderer);
};

}  // namespace engine
