#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the world folder.
void RegisterWorld();
}  // namespace tavimor
