#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the data folder.
void RegisterData();
}  // namespace tavimor
