#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the app folder.
void RegisterApp();
}  // namespace tavimor
