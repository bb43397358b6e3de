/*
 * Answers questions about the running level, reached through the level controller, the touch
 * controller's bottle container and the statics of the dogs and the tutorial. No looked-up object
 * is kept between calls, so a caller may ask before the level exists or after it has gone. The
 * walks over bottles and dogs start from BottleContainer(), which needs the touch controller and
 * not the level controller.
 */
#include "play/LevelPlayLinks.h"

#include "play/GamePlayManager.h"
#include "play/PlayField.h"
#include "play/ScreenEffectManager.h"
#include "play/ZQPlayerController.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIFrozenEffect.h"
#include "ui/tutorial/Tutorial.h"
#include "world/animals/DogHandler.h"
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

// Two cases look alike but differ: -1 means there is no level controller, 0 can also mean a
// controller whose level record is not set. Test for a negative value to find a missing
// controller.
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

void FrozenOverlay(bool show) {
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    const GameUIHandler* hud = gpm ? gpm->uiContainer.get() : nullptr;
    UIFrozenEffect* overlay = hud ? hud->UIFrozenClock.get() : nullptr;
    if (!overlay) return;
    if (show)
        overlay->Play();
    else
        overlay->Stop();
}

int DogsOnField() {
    int alive = 0;
    // Counts the entries that still test true, so emptied entries left in the list do not use up
    // the limit.
    for (const auto& dog : DogHandler::dogList)
        alive += static_cast<bool>(dog);
    return alive;
}

int MaxDog() {
    return DogHandler::maxDog;
}

void CreateDogs(int amount) {
    DogHandler::CreateDogWhenThrowEffect("BigDog", amount);
}

void OfferTutorialBottle(BottleHanlder& bottle) {
    const Tutorial* tutorial = Tutorial::instance.get();
    GamePlayManager* gpm = GamePlayManager::instance.get();
    // A frozen batch takes no more bottles: one that joined it later would fly on unheld.
    if (!tutorial || !tutorial->isTrue || tutorial->FinishUpdate() || !gpm) return;
    // A lesson that asks for every held bottle to be cut must not hold a bomb.
    if (tutorial->AsksForCut() && bottle.GetUsefulFeature() == eUseful::Harmful) return;
    auto& list = gpm->curBottle;
    // With a bottleCount of 3 and three bottles held, a fourth is turned away.
    if (static_cast<int>(list.size()) >= tutorial->dialouge.bottleCount) return;
    // A bottle offered twice must be held once, or it would take two of the lesson's places.
    for (const auto& b : list)
        if (b.get() == &bottle) return;
    list.emplace_back(&bottle);
}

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

void ScareDogs() {
    engine::Transform* c = BottleContainer();
    if (!c) return;
    // The dogs are held as references before the first scare, so one that disappears during the
    // loop tests false instead of leaving a dangling pointer.
    std::vector<engine::Ref<DogHandler>> dogs;
    for (DogHandler* dog : c->gameObject().GetComponentsInChildren<DogHandler>(false))
        dogs.emplace_back(dog);
    for (const auto& dog : dogs)
        if (dog) dog->OnScare(true, eAnimationTrigger::Stand);
}

}  // namespace LevelPlayLinks
