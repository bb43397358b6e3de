#pragma once
// Turns the render model into world items of the frame: sprite renderers, trails, particle
// systems (each particle a small round sprite, or the object's sprite) and world texts, each
// with its sorting layer and order.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace engine {

void DrawRenderModel(World& world, DrawList& out);

// World units per font pixel of a world text at character size 1.
inline constexpr float kWorldTextUnitsPerPixel = 0.1f;

}  // namespace engine
