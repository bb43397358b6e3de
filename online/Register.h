#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the online folder.
void RegisterOnline();
}  // namespace tavimor
