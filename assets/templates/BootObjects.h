#pragma once
// The objects that live across every scene (the scene manager with its overlay, the audio,
// particle and backend managers, the lives counter, the profile, inbox and achievements),
// made by the scene the game boots from. Each is made only when no object
// of its name exists yet, so a later boot scene adds nothing and there is one of each.

namespace assets {
void PlaceBootObjects();
}  // namespace assets
