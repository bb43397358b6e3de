#pragma once
// Reads a sprite manifest's JSON into plain entries; what needs the image files, the colour
// parser or the log stays with SpriteManifest. Kept apart so that the units which log do not
// compile the JSON library.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A member as found: missing, present but unfit, or its value.
template <typename T>
struct ManifestMember {
    bool present = false;
    std::optional<T> value;
    bool Unfit() const { return present && !value; }
};

// A sprite's size, in its pixels, and the size its picture is rasterised at.
inline constexpr float kLeastSpriteSide = 1;
inline constexpr float kMostSpriteSide = 16384;
inline constexpr float kMostRasterSide = 4096;

struct SpriteManifestEntry {
    std::optional<std::string> name;  // only a text that is not empty, in an object
    std::optional<std::string> image;
    ManifestMember<Vector2> size;        // two numbers from kLeastSpriteSide to kMostSpriteSide
    ManifestMember<Vector2> pivot;       // two numbers
    std::optional<float> pixelsPerUnit;  // only a number above 0
    std::optional<std::string> color;
    std::optional<std::string> shape;
    std::optional<std::string> label;
    ManifestMember<Vector4> border;  // four numbers, 0 or more
    ManifestMember<Vector2> raster;  // two numbers from 1 to kMostRasterSide
};

struct SpriteManifestReading {
    enum class Problem { None, NotJson, NotList };
    Problem problem = Problem::None;
    std::vector<SpriteManifestEntry> entries;
};

// The list is the document itself or its "sprites" member.
SpriteManifestReading ReadSpriteManifest(std::string_view text);

}  // namespace engine
