#pragma once

namespace engine {
// Reflection entries of the physics components. Idempotent.
void RegisterPhysics();
}  // namespace engine
