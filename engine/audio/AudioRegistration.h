#pragma once

namespace engine {
// Reflection entries of the audio components. Idempotent.
void RegisterAudio();
}  // namespace engine
