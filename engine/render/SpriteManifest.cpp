#include "engine/render/SpriteManifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

bool ReadPair(const json& j, const char* key, Vector2& out) {
    const auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Log::Warningf("Sprite manifest: '{}' must be two numbers", key);
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

void ReadBorder(const json& j, Sprite& s) {
    const auto it = j.find("border");
    if (it == j.end()) return;
    const bool ok = it->is_array() && it->size() == 4 &&
                    std::all_of(it->begin(), it->end(),
                                [](const json& v) { return v.is_number() && v.get<float>() >= 0; });
    if (!ok) {
        Log::Warningf("Sprite manifest: '{}' border must be four numbers, 0 or more", s.name);
        return;
    }
    s.border = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                (*it)[3].get<float>()};
}

// The size the picture is rasterised at, when it is drawn smaller than the sprite's size.
// A bad one is logged and left out: the picture is rasterised at the sprite's size.
void ReadRaster(const json& j, Sprite& s) {
    const auto it = j.find("raster");
    if (it == j.end()) return;
    const bool ok =
        it->is_array() && it->size() == 2 && std::all_of(it->begin(), it->end(), [](const json& v) {
            return v.is_number() && v.get<float>() >= 1 && v.get<float>() <= 4096;
        });
    if (!ok) {
        Log::Warningf(
            "Sprite manifest: '{}' raster must be two numbers from 1 to 4096; "
            "rasterised at its size {} x {}",
            s.name, s.pixelSize.x, s.pixelSize.y);
        return;
    }
    s.rasterSize = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

std::optional<PlaceholderShape> ParseShape(const std::string& s) {
    if (s == "Rect") return PlaceholderShape::Rect;
    if (s == "RoundedRect") return PlaceholderShape::RoundedRect;
    if (s == "Circle") return PlaceholderShape::Circle;
    if (s == "Diamond") return PlaceholderShape::Diamond;
    return std::nullopt;
}

// The image's own size when the manifest gives none.
void SizeFromImage(Sprite& s) {
    const auto path = Paths::Resource(s.imagePath);
    if (!path || !std::filesystem::exists(*path)) return;
    SurfacePtr img(IMG_Load(path->string().c_str()));
    if (img) s.pixelSize = {static_cast<float>(img->w), static_cast<float>(img->h)};
}

bool ReadSprite(const json& j, Sprite& s) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        j["name"].get<std::string>().empty()) {
        Log::Warning("Sprite manifest: an entry without a name was skipped");
        return false;
    }
    s.name = j["name"].get<std::string>();
    s.label = s.name.substr(0, 8);
    if (j.contains("image") && j["image"].is_string()) s.imagePath = j["image"].get<std::string>();
    const bool sized = ReadPair(j, "size", s.pixelSize);
    if (!sized && !s.imagePath.empty()) SizeFromImage(s);
    if (s.pixelSize.x <= 0 || s.pixelSize.y <= 0) {
        Log::Warningf("Sprite manifest: '{}' has no usable size; using 64 x 64", s.name);
        s.pixelSize = {64, 64};
    }
    if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number() &&
        j["pixelsPerUnit"].get<float>() > 0)
        s.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
    ReadPair(j, "pivot", s.pivot);
    if (j.contains("color") && j["color"].is_string() &&
        !TryParseHtmlColor(j["color"].get<std::string>(), s.placeholderColor))
        Log::Warningf("Sprite manifest: '{}' has a bad colour", s.name);
    if (j.contains("shape") && j["shape"].is_string()) {
        if (auto shape = ParseShape(j["shape"].get<std::string>()))
            s.placeholderShape = *shape;
        else
            Log::Warningf("Sprite manifest: '{}' has an unknown shape", s.name);
    }
    if (j.contains("label") && j["label"].is_string()) s.label = j["label"].get<std::string>();
    ReadBorder(j, s);
    ReadRaster(j, s);
    return true;
}

// Art is only worth indexing when its file is there; otherwise the placeholder stays.
bool ReadArt(const json& j, Sprite& s) {
    if (!ReadSprite(j, s)) return false;
    if (s.imagePath.empty()) {
        Log::Warningf("Art manifest: '{}' names no image; skipped", s.name);
        return false;
    }
    const auto path = Paths::Resource(s.imagePath);
    if (!path || !std::filesystem::is_regular_file(*path)) {
        Log::Warningf("Art manifest: '{}' has no file '{}'; it keeps its placeholder", s.name,
                      s.imagePath);
        return false;
    }
    return true;
}

template <typename Read, typename Store>
int LoadEntries(std::string_view text, const char* what, Read read, Store store) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Errorf("{}: not valid JSON; nothing loaded", what);
        return 0;
    }
    const json* list = &doc;
    if (doc.is_object() && doc.contains("sprites")) list = &doc["sprites"];
    if (!list->is_array()) {
        Log::Errorf("{}: expected a list of sprites", what);
        return 0;
    }
    int added = 0;
    for (const json& entry : *list) {
        Sprite s;
        if (!read(entry, s)) continue;
        store(std::move(s));
        ++added;
    }
    return added;
}

}  // namespace

int SpriteManifest::LoadFromText(std::string_view text) {
    return LoadEntries(text, "Sprite manifest", ReadSprite,
                       [](Sprite s) { SpriteLibrary::Add(std::move(s)); });
}

int SpriteManifest::LoadArtFromText(std::string_view text) {
    return LoadEntries(text, "Art manifest", ReadArt,
                       [](Sprite s) { SpriteLibrary::AddArt(std::move(s)); });
}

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
