#include "play/LevelPlayLinks.h"

#include "play/GamePlayManager.h"
#include "play/PlayField.h"
#include "play/ScreenEffectManager.h"
#include "play/ZQPlayerController.h"
#include "world/bottles/BottleHanlder.h"

namespace LevelPlayLinks {

bool PlayRunning() {
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    // A tutorial pause holds the timed effects as a pause does.
    return gpm && gpm->isRun && !gpm->isTutorial;
}

MachineContainer* LevelMachines() {
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    return gpm ? gpm->machineController.get() : nullptr;
}

float EffectsRate() {
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    if (!gpm) return -1;
    return gpm->levelConfig ? gpm->levelConfig->effectsRate : 0.0f;
}

engine::Transform* BottleContainer() {
    if (!ZQPlayerController::IsInstanceValid()) return nullptr;
    const engine::GameObject* c = ZQPlayerController::Instance()->bottleContainner.get();
    return c ? &c->transform() : nullptr;
}

void FreezeLevelClock(bool frozen) {
    GamePlayManager* gpm = GamePlayManager::instance.get();
    if (!gpm) return;
    if (frozen)
        gpm->BeginFrozenClock();
    else
        gpm->EndFrozenClock();
}

void FrozenOverlay(bool) {}

int DogsOnField() {
    return 0;
}

int MaxDog() {
    return 1;
}

void CreateDogs(int) {}

void OfferTutorialBottle(BottleHanlder&) {}

void ShowLightningVisuals() {
    if (ScreenEffectManager::IsInstanceValid())
        ScreenEffectManager::Instance()->ShowScreenLighting();
    PlayField::RunLightningVisual();
}

std::vector<BottleHanlder*> Bottles(bool includeInactive) {
    engine::Transform* c = BottleContainer();
    if (!c) return {};
    return c->gameObject().GetComponentsInChildren<BottleHanlder>(includeInactive);
}

void ScareDogs() {}

}  // namespace LevelPlayLinks
