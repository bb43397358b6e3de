#pragma once

namespace engine {
// Reflection entries of the path finding components. Idempotent.
void RegisterAi();
}  // namespace engine
