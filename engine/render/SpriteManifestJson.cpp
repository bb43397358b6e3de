#include "engine/render/SpriteManifestJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

ManifestMember<Vector2> ReadPair(const json& j, const char* key) {
    ManifestMember<Vector2> out;
    const auto it = j.find(key);
    if (it == j.end()) return out;
    out.present = true;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        out.value = Vector2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    return out;
}

ManifestMember<Vector4> ReadBorder(const json& j) {
    ManifestMember<Vector4> out;
    const auto it = j.find("border");
    if (it == j.end()) return out;
    out.present = true;
    const bool ok = it->is_array() && it->size() == 4 &&
                    std::all_of(it->begin(), it->end(),
                                [](const json& v) { return v.is_number() && v.get<float>() >= 0; });
    if (ok)
        out.value = Vector4{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                            (*it)[3].get<float>()};
    return out;
}

ManifestMember<Vector2> ReadRaster(const json& j) {
    ManifestMember<Vector2> out;
    const auto it = j.find("raster");
    if (it == j.end()) return out;
    out.present = true;
    const bool ok =
        it->is_array() && it->size() == 2 && std::all_of(it->begin(), it->end(), [](const json& v) {
            return v.is_number() && v.get<float>() >= 1 && v.get<float>() <= 4096;
        });
    if (ok) out.value = Vector2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    return out;
}

std::optional<std::string> TextMember(const json& j, const char* key) {
    if (j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return std::nullopt;
}

SpriteManifestEntry ReadEntry(const json& j) {
    SpriteManifestEntry e;
    if (!j.is_object()) return e;
    e.name = TextMember(j, "name");
    if (e.name && e.name->empty()) e.name.reset();
    e.image = TextMember(j, "image");
    e.size = ReadPair(j, "size");
    e.pivot = ReadPair(j, "pivot");
    if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number() &&
        j["pixelsPerUnit"].get<float>() > 0)
        e.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
    e.color = TextMember(j, "color");
    e.shape = TextMember(j, "shape");
    e.label = TextMember(j, "label");
    e.border = ReadBorder(j);
    e.raster = ReadRaster(j);
    return e;
}

}  // namespace

SpriteManifestReading ReadSpriteManifest(std::string_view text) {
    SpriteManifestReading out;
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        out.problem = SpriteManifestReading::Problem::NotJson;
        return out;
    }
    const json* list = &doc;
    if (doc.is_object() && doc.contains("sprites")) list = &doc["sprites"];
    if (!list->is_array()) {
        out.problem = SpriteManifestReading::Problem::NotList;
        return out;
    }
    out.entries.reserve(list->size());
    for (const json& entry : *list)
        out.entries.push_back(ReadEntry(entry));
    return out;
}

}  // namespace engine
