#pragma once

namespace engine {
// Registers the engine's own reflection entries. Idempotent.
void RegisterEngine();
}  // namespace engine
