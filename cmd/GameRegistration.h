#pragma once

namespace tavimor {
// Registers every folder's reflection entries, enum tables, scenes and templates. Called once
// at start, by the game and by the tests.
void RegisterAll();
}  // namespace tavimor
