/*
 * Parses a manifest's text and checks the type and range of its members, without logging or
 * throwing on malformed JSON. ReadSpriteManifest finds the list and passes its items to ReadEntry,
 * which builds on the small readers above it. Unfit values come back empty; size, pivot, border
 * and raster also record that they were present, so the caller can warn about them.
 */
#include "engine/render/SpriteManifestJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;

// A number a float holds: one past a float's range is not one.
std::optional<float> Number(const json& v) {
    if (!v.is_number()) return std::nullopt;
    // Read as a double so the range is checked before narrowing: 1e39 is refused instead of
    // overflowing the float.
    const double d = v.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        return std::nullopt;
    return static_cast<float>(d);
}

// Two numbers, each from lo to hi.
std::optional<Vector2> Pair(const json& v, float lo, float hi) {
    if (!v.is_array() || v.size() != 2) return std::nullopt;
    const auto x = Number(v[0]), y = Number(v[1]);
    // One bad side refuses the pair: a size of [0.5, 64] gives no value, as 0.5 is below 1.
    if (!x || !y || *x < lo || *x > hi || *y < lo || *y > hi) return std::nullopt;
    return Vector2{*x, *y};
}

ManifestMember<Vector2> ReadPair(const json& j, const char* key, float lo, float hi) {
    ManifestMember<Vector2> out;
    const auto it = j.find(key);
    if (it == j.end()) return out;
    out.present = true;
    out.value = Pair(*it, lo, hi);
    return out;
}

ManifestMember<Vector4> ReadBorder(const json& j) {
    ManifestMember<Vector4> out;
    const auto it = j.find("border");
    if (it == j.end()) return out;
    out.present = true;
    const bool ok =
        it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const json& v) {
            const auto n = Number(v);
            return n && *n >= 0;
        });
    // The dereferences rely on `ok`, which has shown that all four are numbers. [12, 12, -1, 12]
    // is refused whole.
    if (ok)
        out.value =
            Vector4{*Number((*it)[0]), *Number((*it)[1]), *Number((*it)[2]), *Number((*it)[3])};
    return out;
}

std::optional<std::string> TextMember(const json& j, const char* key) {
    // The contains check must come first, since [] on a const json needs the key to exist. A value
    // of another type reads as missing.
    if (j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return std::nullopt;
}

SpriteManifestEntry ReadEntry(const json& j) {
    SpriteManifestEntry e;
    // An item that is not an object still yields an entry, but a nameless one, which the caller
    // skips.
    if (!j.is_object()) return e;
    e.name = TextMember(j, "name");
    if (e.name && e.name->empty()) e.name.reset();
    e.image = TextMember(j, "image");
    e.size = ReadPair(j, "size", kLeastSpriteSide, kMostSpriteSide);
    const float any = std::numeric_limits<float>::max();
    // Limited only to what a float holds, so a pivot may lie outside 0 to 1.
    e.pivot = ReadPair(j, "pivot", -any, any);
    if (j.contains("pixelsPerUnit"))
        if (const auto ppu = Number(j["pixelsPerUnit"]); ppu && *ppu > 0) e.pixelsPerUnit = *ppu;
    e.color = TextMember(j, "color");
    e.shape = TextMember(j, "shape");
    e.label = TextMember(j, "label");
    e.border = ReadBorder(j);
    e.raster = ReadPair(j, "raster", 1, kMostRasterSide);
    return e;
}

}  // namespace

SpriteManifestReading ReadSpriteManifest(std::string_view text) {
    SpriteManifestReading out;
    // The false turns exceptions off: bad text gives a discarded value instead.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        out.problem = SpriteManifestReading::Problem::NotJson;
        return out;
    }
    const json* list = &doc;
    // An object without "sprites" stays the candidate itself and fails the array check below.
    if (doc.is_object() && doc.contains("sprites")) list = &doc["sprites"];
    if (!list->is_array()) {
        out.problem = SpriteManifestReading::Problem::NotList;
        return out;
    }
    out.entries.reserve(list->size());
    // Keeps the document's order, which decides which of two entries with the same name is stored
    // last.
    for (const json& entry : *list)
        out.entries.push_back(ReadEntry(entry));
    return out;
}

}  // namespace engine
