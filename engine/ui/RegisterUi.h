#pragma once

namespace engine {
// Reflection entries of the UI components. Idempotent.
void RegisterUi();
}  // namespace engine
