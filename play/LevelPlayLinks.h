#pragma once
// What the machines and timed effects ask of the level controller, the HUD, the touch
// controller and the dogs, in one place, so each question has one answer and a missing
// neighbour (a test scene, the level editor) reads as "nothing there".
#include <vector>

#include "engine/core/Transform.h"

class MachineContainer;
class BottleHanlder;

namespace LevelPlayLinks {

// Play runs: the level controller's running flag is set and no tutorial pause holds it.
bool PlayRunning();
// The level controller's machine container, or null.
MachineContainer* LevelMachines();
// The level record's bottle-effect rate; negative when there is no level controller.
float EffectsRate();
// The parent of every bottle and animal of the level, or null.
engine::Transform* BottleContainer();
// The level clock stands still from Begin to End (a freeze).
void FreezeLevelClock(bool frozen);
// The HUD's frozen-clock overlay.
void FrozenOverlay(bool show);
// Dogs on the field and the level's limit.
int DogsOnField();
int MaxDog();
void CreateDogs(int amount);
// A fired bottle joins the tutorial's watched bottles while a lesson runs.
void OfferTutorialBottle(BottleHanlder& bottle);
// The screen flash and the HUD's lightning visual of a lightning strike.
void ShowLightningVisuals();
// Every bottle under the bottle container, in hierarchy order (inactive ones too when asked).
std::vector<BottleHanlder*> Bottles(bool includeInactive);
// Scares the dogs on the field (a harmful strike).
void ScareDogs();

}  // namespace LevelPlayLinks
