#pragma once

namespace assets {
// Registers a builder for every scene name the game loads.
void RegisterScenes();
}  // namespace assets
