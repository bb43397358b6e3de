#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the framework folder.
void RegisterFramework();
}  // namespace tavimor
