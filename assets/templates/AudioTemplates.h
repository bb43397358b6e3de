#pragma once

namespace assets {
// The sound and music player templates.
void RegisterAudioTemplates();
}  // namespace assets
