#pragma once
// Fills the sprite library from a manifest (JSON):
//   { "sprites": [ { "name": "Bottle_Red", "image": "Sprites/bottle_red.png",
//                    "size": [64, 128], "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
//                    "color": "#e04040", "shape": "RoundedRect", "label": "Red",
//                    "border": [12, 12, 12, 12], "raster": [32, 64] } ] }
// Only "name" is required. "raster" is the size an SVG is rasterised at when it is drawn
// smaller than "size" (which stays the sprite's layout size). A sprite whose image file is missing
// draws as its placeholder. An art manifest has the same form and fills the art index instead:
// pictures for sprites the code defines (see SpriteLibrary::AddArt).
#include <string_view>

namespace engine {

class SpriteManifest {
  public:
    // Adds the manifest's sprites; answers how many. Bad entries are logged and skipped.
    static int LoadFromText(std::string_view json);
    // A text resource under the resource root ("Sprites/manifest").
    static int LoadResource(std::string_view path);
    // Adds the manifest's pictures to the art index; answers how many. An entry needs a name
    // and an image; one whose image file is missing is logged and skipped.
    static int LoadArtFromText(std::string_view json);
    static int LoadArtResource(std::string_view path);
};

}  // namespace engine
