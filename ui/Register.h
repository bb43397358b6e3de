#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the ui folder.
void RegisterUi();
}  // namespace tavimor
