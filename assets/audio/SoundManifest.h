#pragma once

namespace assets {
// Declares every sound and music clip with its length, so a clip with no file plays as
// silence of that length.
void RegisterSoundManifest();
}  // namespace assets
