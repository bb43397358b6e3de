/*
 * Judges in two stages whether a GPU would do the drawing. DisplayMayHaveGpu looks at the
 * environment, SDL's video driver and, on X11, the server's extensions, and needs no renderer.
 * SoftwareRasteriser works on a renderer already made, with its GL context current, and compares
 * the name GL reports with known software ones. A question that cannot be answered does not count
 * against the GPU.
 */
#include "engine/render/GpuProbe.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

// Last: Xlib's macros would clash with the engine's names.
#include <SDL_syswm.h>

namespace engine {
namespace {

bool EnvIs(const char* name, std::initializer_list<const char*> values) {
    const char* v = std::getenv(name);
    if (!v || !*v) return false;
    for (const char* want : values)
        if (SDL_strcasecmp(v, want) == 0) return true;
    return false;
}

// Unset, empty, "0" and "false" in any letter case count as off; other values, even "no", count as
// set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && SDL_strcmp(v, "0") != 0 && SDL_strcasecmp(v, "false") != 0;
}

// Whether the X server offers direct rendering (DRI2, DRI3, or NVIDIA's own); true when that
// cannot be asked.
bool X11HasDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version to know which struct layout the caller has, so it must be filled in
    // before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // The library SDL itself opened: no new dependency, and no GL driver loaded.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return true;
    using QueryExtension = Bool (*)(::Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    // When the symbol is missing the answer is already true, and the loop then asks nothing.
    bool found = query == nullptr;
    for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (!found && query(info.info.x11.display, ext, &opcode, &event, &error)) found = true;
    }
    dlclose(x11);
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

bool GpuProbe::DisplayMayHaveGpu(SDL_Window* window, std::string& why) {
    if (EnvSet("LIBGL_ALWAYS_SOFTWARE")) {
        why = "LIBGL_ALWAYS_SOFTWARE is set";
        return false;
    }
    if (EnvIs("GALLIUM_DRIVER", {"llvmpipe", "softpipe", "swr"})) {
        why = "GALLIUM_DRIVER names a software rasteriser";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy") {
        why = "SDL's \"" + name + "\" video driver has no GPU";
        return false;
    }
    if (name == "x11" && !X11HasDirectRendering(window)) {
        why = "the X display offers no direct rendering";
        return false;
    }
    // Means only that nothing ruled a GPU out; `why` is left as it was.
    return true;
}

bool GpuProbe::IsSoftwareGlRenderer(const std::string& glRenderer) {
    std::string lower = glRenderer;
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

std::string GpuProbe::SoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    // Comparing six characters accepts "opengl", "opengles" and "opengles2" alike. glGetString
    // answers for the current context, so without one there is nothing to ask.
    if (SDL_strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    const std::string name = text ? reinterpret_cast<const char*>(text) : "";
    // An empty result also covers a name GL did not give, so it is no proof of a GPU.
    return IsSoftwareGlRenderer(name) ? name : std::string();
}

}  // namespace engine
