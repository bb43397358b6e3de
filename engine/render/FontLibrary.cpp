/*
 * Opens one font file at the pixel sizes asked for, and measures or rasterises UTF-8 text with it.
 * The static calls go through one shared cache, which picks the file and starts SDL_ttf on first
 * need, then hands out an open face per size. A failure to start or open is remembered: no face is
 * handed out after it until another file is set, and meanwhile measuring uses estimates and
 * rendering returns null.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
// Each open size holds its own copy of the face's tables (a few hundred KB), and a popping
// dialog asks for a new size each frame: past this many, the size asked for longest ago is
// closed (opened again in about a millisecond if it comes back).
constexpr std::size_t kMaxOpenSizes = 12;

std::filesystem::path DefaultFontFile() {
    if (auto local = Paths::Resource("Fonts/DejaVuSans.ttf");
        local && std::filesystem::exists(*local))
        return *local;
    const std::vector<std::filesystem::path> system = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    };
    for (const auto& p : system)
        if (std::filesystem::exists(p)) return p;
    return {};
}

class Fonts {
  public:
    ~Fonts() { CloseAll(); }

    // The pointer belongs to the cache and holds only until a later call closes that size or sets
    // another file, so use it at once and do not store it. The size is clamped before the lookup,
    // so 0 and 1 share one entry.
    TTF_Font* Get(int size) {
        size = std::clamp(size, kMinSize, kMaxSize);
        if (!EnsureInit()) return nullptr;
        ++uses_;
        if (auto it = faces_.find(size); it != faces_.end()) {
            it->second.lastUse = uses_;
            return it->second.font;
        }
        TTF_Font* f = TTF_OpenFont(file_.string().c_str(), size);
        if (!f) {
            Log::Errorf("Could not open the font '{}': {}", file_.string(), TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        // Closing one before adding keeps the map at 12 entries at most, though a thirteenth face
        // is open for a moment.
        if (faces_.size() >= kMaxOpenSizes) CloseOldest();
        faces_.emplace(size, Face{f, uses_});
        return f;
    }

    void SetFile(std::filesystem::path file) {
        CloseAll();
        file_ = std::move(file);
        chosen_ = true;
        failed_ = false;
    }

    const std::filesystem::path& file() {
        if (!chosen_) {
            file_ = DefaultFontFile();
            // Set even when nothing is found, so the search and its warning are not repeated for
            // each text.
            chosen_ = true;
            if (file_.empty())
                Log::Warning("No DejaVu font found; texts are measured but not drawn");
        }
        return file_;
    }

    bool usable() { return !file().empty() && !failed_ && Get(12) != nullptr; }

  private:
    bool EnsureInit() {
        if (failed_ || file().empty()) return false;
        if (!ttfStarted_) {
            if (TTF_Init() != 0) {
                Log::Errorf("The font library did not start: {}", TTF_GetError());
                failed_ = true;
                return false;
            }
            ttfStarted_ = true;
        }
        return true;
    }
    void CloseOldest() {
        // Needs a non-empty map, since the entry found is used unchecked. Get raises uses_ on each
        // request, so the smallest lastUse marks the size left unused longest.
        const auto oldest = std::min_element(faces_.begin(), faces_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        faces_.erase(oldest);
    }
    void CloseAll() {
        // Faces must be closed before TTF_Quit; the next Get starts the library again.
        for (auto& [size, face] : faces_)
            TTF_CloseFont(face.font);
        faces_.clear();
        if (ttfStarted_) {
            TTF_Quit();
            ttfStarted_ = false;
        }
    }

    struct Face {
        TTF_Font* font = nullptr;
        long long lastUse = 0;
    };
    std::map<int, Face> faces_;
    long long uses_ = 0;
    std::filesystem::path file_;
    bool chosen_ = false;
    bool failed_ = false;
    bool ttfStarted_ = false;
};

Fonts& Lib() {
    static Fonts fonts;
    return fonts;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, and only C3
// counts, giving 1.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

bool FontLibrary::Available() {
    return Lib().usable();
}

void FontLibrary::SetFontFile(std::filesystem::path path) {
    Lib().SetFile(std::move(path));
}

std::filesystem::path FontLibrary::fontFile() {
    return Lib().file();
}

float FontLibrary::MeasureWidth(std::string_view utf8, int size) {
    if (utf8.empty()) return 0.0f;
    if (TTF_Font* f = Lib().Get(size)) {
        int w = 0, h = 0;
        // The copy supplies the terminating zero that a string_view may lack. A failed measurement
        // falls through to the estimate.
        if (TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // Each code point is taken as 0.6 of the size wide: five characters at size 20 give 60.
    return 0.6f * static_cast<float>(std::clamp(size, kMinSize, kMaxSize)) *
           static_cast<float>(CodePoints(utf8));
}

float FontLibrary::LineHeight(int size) {
    if (TTF_Font* f = Lib().Get(size)) return static_cast<float>(TTF_FontHeight(f));
    return 1.17f * static_cast<float>(std::clamp(size, kMinSize, kMaxSize));
}

SurfacePtr FontLibrary::Render(std::string_view utf8, int size) {
    TTF_Font* f = Lib().Get(size);
    if (!f || utf8.empty()) return nullptr;
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(f, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) Log::Warningf("Could not draw a text: {}", TTF_GetError());
    return SurfacePtr(s);
}

}  // namespace engine
