#include "play/LevelPlayLinks.h"

#include "play/GamePlayManager.h"

namespace LevelPlayLinks {

bool PlayRunning() {
    return static_cast<bool>(GamePlayManager::instance);
}

MachineContainer* LevelMachines() {
    return nullptr;
}

float EffectsRate() {
    return GamePlayManager::instance ? 0.0f : -1.0f;
}

engine::Transform* BottleContainer() {
    return nullptr;
}

void ShiftLevelClock(float) {}

void FrozenOverlay(bool) {}

int DogsOnField() {
    return 0;
}

int MaxDog() {
    return 1;
}

void CreateDogs(int) {}

void OfferTutorialBottle(BottleHanlder&) {}

void ShowLightningVisuals() {}

}  // namespace LevelPlayLinks
