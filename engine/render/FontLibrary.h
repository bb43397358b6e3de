#pragma once
// The one text face (DejaVu Sans), opened per pixel size. Layout measures with the same face
// the SDL back end draws with, so wrapped lines fit what is drawn. Without a font file the
// metrics fall back to a fixed advance and nothing is rasterised.
#include <filesystem>
#include <memory>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class FontLibrary {
  public:
    // True when a font file was found and opened.
    static bool Available();
    // Uses this file from now on (a font under the resource root, or a test's).
    static void SetFontFile(std::filesystem::path path);
    static std::filesystem::path fontFile();

    static float MeasureWidth(std::string_view utf8, int size);
    // Height of one line of text at the size (ascent plus descent).
    static float LineHeight(int size);
    // A run of text in white on transparent, or null.
    static SurfacePtr Render(std::string_view utf8, int size);
};

}  // namespace engine
