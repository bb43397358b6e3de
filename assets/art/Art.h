#pragma once
// The game's pictures: assets/art/sprites.json names an SVG for each sprite (written by
// assets/art/make_art.py). Loaded before the templates, so every sprite they add takes its
// picture; a sprite without one draws as its labelled placeholder.
#include <string_view>

namespace assets {

inline constexpr std::string_view kArtManifest = "assets/art/sprites";

// Fills the art index; answers how many pictures it names.
int RegisterArt();

}  // namespace assets
