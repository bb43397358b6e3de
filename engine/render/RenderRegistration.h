#pragma once

namespace engine {
// Reflection entries of the render model's components. Idempotent.
void RegisterRenderModel();
}  // namespace engine
