/*
 * Turns manifest entries into sprites and hands them to the sprite library or its art index. Both
 * kinds of manifest run through LoadEntries, which parses the text, builds a fresh sprite per
 * entry and stores those the reader accepts. A sprite entry needs only a name, while an art entry
 * must also name an image file that exists. Members that are unfit leave the sprite's defaults in
 * place, so one bad member does not cost the whole entry.
 */
#include "engine/render/SpriteManifest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifestJson.h"
#include "engine/render/SvgFigures.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Leaves `out` as it was when it answers false, so the caller's default stands. A missing member
// is silent; only an unfit one is logged.
bool ReadPair(const ManifestMember<Vector2>& member, const char* key, Vector2& out) {
    if (!member.present) return false;
    if (!member.value) {
        Log::Warningf("Sprite manifest: '{}' must be two numbers", key);
        return false;
    }
    out = *member.value;
    return true;
}

void ReadBorder(const ManifestMember<Vector4>& border, Sprite& s) {
    if (!border.present) return;
    if (!border.value) {
        Log::Warningf("Sprite manifest: '{}' border must be four numbers, 0 or more", s.name);
        return;
    }
    s.border = *border.value;
}

// The size the picture is rasterised at, when it is drawn smaller than the sprite's size.
// A bad one is logged and left out: the picture is rasterised at the sprite's size.
void ReadRaster(const ManifestMember<Vector2>& raster, Sprite& s) {
    // The size printed below is the sprite's final one only because ReadSize has run before this.
    if (!raster.present) return;
    if (!raster.value) {
        Log::Warningf(
            "Sprite manifest: '{}' raster must be two numbers from 1 to {}; "
            "rasterised at its size {} x {}",
            s.name, kMostRasterSide, s.pixelSize.x, s.pixelSize.y);
        return;
    }
    s.rasterSize = *raster.value;
}

// Names match by exact case: "rect" gives nothing, and the sprite keeps its RoundedRect default.
std::optional<PlaceholderShape> ParseShape(const std::string& s) {
    if (s == "Rect") return PlaceholderShape::Rect;
    if (s == "RoundedRect") return PlaceholderShape::RoundedRect;
    if (s == "Circle") return PlaceholderShape::Circle;
    if (s == "Diamond") return PlaceholderShape::Diamond;
    return std::nullopt;
}

// Both limits are inclusive, and a side that is NaN fails the comparisons.
bool Usable(Vector2 size) {
    return size.x >= kLeastSpriteSide && size.x <= kMostSpriteSide && size.y >= kLeastSpriteSide &&
           size.y <= kMostSpriteSide;
}

// The image's own size, when it reads and is usable; an SVG's from its text, not rasterised.
std::optional<Vector2> SizeOfImage(const std::filesystem::path& path) {
    std::optional<Vector2> size;
    if (SvgFile::Named(path.string())) {
        size = SvgFile::Read(path).figures.size;
    } else {
        const SurfacePtr img(IMG_Load(path.string().c_str()));
        if (img) size = Vector2{static_cast<float>(img->w), static_cast<float>(img->h)};
    }
    // An image 20000 wide counts as having no size, as its side is past kMostSpriteSide.
    if (size && !Usable(*size)) size.reset();
    return size;
}

// The manifest's size, else the image's own; 64 x 64 when neither is usable.
void ReadSize(const SpriteManifestEntry& e, Sprite& s) {
    // Needs s.imagePath filled in already, both for the fallback and for the wording of the
    // warning. The 64 x 64 is the default of Sprite::pixelSize, left untouched.
    if (e.size.value) {
        s.pixelSize = *e.size.value;
        return;
    }
    // No return after the warning: a bad size goes on to the picture's own size, just as a missing
    // one does.
    if (e.size.present)
        Log::Warningf("Sprite manifest: '{}' size must be two numbers from {} to {}; using {}",
                      s.name, kLeastSpriteSide, kMostSpriteSide,
                      s.imagePath.empty() ? "64 x 64" : "its picture's own size");
    if (s.imagePath.empty()) return;
    const auto path = Paths::Resource(s.imagePath);
    // A missing file is passed over without a log line here, and the size stays 64 x 64.
    if (!path || !std::filesystem::exists(*path)) return;
    if (const auto size = SizeOfImage(*path))
        s.pixelSize = *size;
    else
        Log::Warningf("Sprite manifest: '{}' has no usable size; using 64 x 64", s.name);
}

// The order matters: the name comes first because the warnings quote it, the image before the size
// that may be read from it, and the size before the raster.
bool ReadSprite(const SpriteManifestEntry& e, Sprite& s) {
    if (!e.name) {
        Log::Warning("Sprite manifest: an entry without a name was skipped");
        return false;
    }
    s.name = *e.name;
    s.label = s.name.substr(0, 8);
    if (e.image) s.imagePath = *e.image;
    ReadSize(e, s);
    if (e.pixelsPerUnit) s.pixelsPerUnit = *e.pixelsPerUnit;
    ReadPair(e.pivot, "pivot", s.pivot);
    if (e.color && !TryParseHtmlColor(*e.color, s.placeholderColor))
        Log::Warningf("Sprite manifest: '{}' has a bad colour", s.name);
    if (e.shape) {
        if (auto shape = ParseShape(*e.shape))
            s.placeholderShape = *shape;
        else
            Log::Warningf("Sprite manifest: '{}' has an unknown shape", s.name);
    }
    if (e.label) s.label = *e.label;
    ReadBorder(e.border, s);
    ReadRaster(e.raster, s);
    return true;
}

// Art is only worth indexing when its file is there; otherwise the placeholder stays.
bool ReadArt(const SpriteManifestEntry& e, Sprite& s) {
    if (!ReadSprite(e, s)) return false;
    if (s.imagePath.empty()) {
        Log::Warningf("Art manifest: '{}' names no image; skipped", s.name);
        return false;
    }
    // Checked after ReadSprite, so a dropped entry may already have logged warnings about its
    // other members. A directory is refused as well as a missing file.
    const auto path = Paths::Resource(s.imagePath);
    if (!path || !std::filesystem::is_regular_file(*path)) {
        Log::Warningf("Art manifest: '{}' has no file '{}'; it keeps its placeholder", s.name,
                      s.imagePath);
        return false;
    }
    return true;
}

// `read` fills the sprite and answers false to drop the entry; `store` takes it over. The result
// counts stores, not distinct names: two entries named "A" count as 2, though the later one
// replaces the earlier in the map.
template <typename Read, typename Store>
int LoadEntries(std::string_view text, const char* what, Read read, Store store) {
    const SpriteManifestReading manifest = ReadSpriteManifest(text);
    if (manifest.problem == SpriteManifestReading::Problem::NotJson) {
        Log::Errorf("{}: not valid JSON; nothing loaded", what);
        return 0;
    }
    if (manifest.problem == SpriteManifestReading::Problem::NotList) {
        Log::Errorf("{}: expected a list of sprites", what);
        return 0;
    }
    int added = 0;
    for (const SpriteManifestEntry& entry : manifest.entries) {
        // Made anew for each entry, so that no member carries over from the one before.
        Sprite s;
        if (!read(entry, s)) continue;
        store(std::move(s));
        ++added;
    }
    return added;
}

}  // namespace

// A sprite whose image file is missing is still added with its path, and since the path is not
// empty it takes no picture from the art index.
int SpriteManifest::LoadFromText(std::string_view text) {
    return LoadEntries(text, "Sprite manifest", ReadSprite,
                       [](Sprite s) { SpriteLibrary::Add(std::move(s)); });
}

int SpriteManifest::LoadArtFromText(std::string_view text) {
    return LoadEntries(text, "Art manifest", ReadArt,
                       [](Sprite s) { SpriteLibrary::AddArt(std::move(s)); });
}

// Answers 0 both for a missing resource and for one with no usable entries; only the log tells
// them apart.
int SpriteManifest::LoadArtResource(std::string_view path) {
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Warningf("Art manifest '{}' not found; sprites draw as placeholders", path);
        return 0;
    }
    return LoadArtFromText(*text);
}

int SpriteManifest::LoadResource(std::string_view path) {
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Warningf("Sprite manifest '{}' not found", path);
        return 0;
    }
    return LoadFromText(*text);
}

}  // namespace engine
