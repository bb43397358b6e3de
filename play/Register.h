#pragma once

namespace tavimor {
// Reflection entries, enum tables, scenes and templates of the play folder.
void RegisterPlay();
}  // namespace tavimor
