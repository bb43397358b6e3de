/*
 * Connects bottles to the running game: results, score, combo, effects, camera and tutorial.
 * Managers are looked up at the time of the call, and a call whose optional manager is absent is
 * dropped. The tutorial part works on shared lists: curBottle holds the watched bottles and
 * crashBottles the ones cut and waiting. Cut bottles are held until the whole batch is cut, then
 * crash together, and tutBottleCrash counts those crashes until the lesson moves on.
 */
#include "world/bottles/PlayLinks.h"

#include <algorithm>

#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "play/ScreenEffectManager.h"
#include "play/ZQPlayerController.h"
#include "play/effects/ThrowEffect.h"
#include "engine/render/Camera.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/tutorial/Tutorial.h"
#include "world/animals/DogHandler.h"
#include "world/bottles/BottleHanlder.h"
#include "world/effects/CameraEffect.h"

namespace {
GameResultManager* Results() {
    GamePlayManager* gm = GamePlayManager::instance.get();
    return gm ? gm->resultManager.get() : nullptr;
}

// Compares the object itself, not its id, so two bottles of the same kind are told apart.
bool Watched(const GamePlayManager& gm, const BottleHanlder& bottle) {
    return std::find(gm.curBottle.begin(), gm.curBottle.end(), &bottle) != gm.curBottle.end();
}

void Drop(std::vector<engine::Ref<BottleHanlder>>& list, const BottleHanlder& bottle) {
    list.erase(std::remove(list.begin(), list.end(), &bottle), list.end());
}

// The lesson's batch stands frozen and waits: the falling-bottle start has fired.
bool BatchFrozen(const Tutorial& tutorial) {
    return tutorial.isTrue && tutorial.FinishUpdate();
}
}  // namespace

// A crash is held only for a watched bottle of a frozen batch, in a lesson with a level and before
// energy can be used. If one condition fails, the bottle crashes at once.
bool PlayLinks::TutorialHoldsCrashes(const BottleHanlder& bottle) {
    const GamePlayManager* gm = GamePlayManager::instance.get();
    const Tutorial* tutorial = Tutorial::instance.get();
    return gm && gm->isTutorial && tutorial && tutorial->HasLevel() && !tutorial->CanUseEnergy() &&
           BatchFrozen(*tutorial) && Watched(*gm, bottle);
}

// Returns the bottles the caller should crash now. Without a tutorial or game that is the bottle
// itself. In a batch of three, the first two cuts return an empty list and the third returns all
// three.
std::vector<engine::Ref<BottleHanlder>> PlayLinks::HoldCrash(BottleHanlder& bottle) {
    Tutorial* tutorial = Tutorial::instance.get();
    const GamePlayManager* gm = GamePlayManager::instance.get();
    if (!tutorial || !gm) return {engine::Ref<BottleHanlder>(&bottle)};
    tutorial->AddCrashBottle(engine::Ref<BottleHanlder>(&bottle));
    if (tutorial->crashBottles.size() != gm->curBottle.size()) return {};
    tutorial->BatchCut();
    return tutorial->crashBottles;
}

// For a watched bottle that goes without completing the batch. It leaves both lists, so their
// sizes can still be compared, and the bottles left behind do not wait for it.
void PlayLinks::LeaveTutorialBatch(BottleHanlder& bottle) {
    GamePlayManager* gm = GamePlayManager::instance.get();
    Tutorial* tutorial = Tutorial::instance.get();
    if (!gm || !tutorial || !Watched(*gm, bottle)) return;
    Drop(gm->curBottle, bottle);
    Drop(tutorial->crashBottles, bottle);
    // A count above 0 means the batch is already crashing, so a bottle that leaves then must not
    // set it off again.
    if (!BatchFrozen(*tutorial) || gm->tutBottleCrash != 0) return;
    // Nothing is left to cut, so the lesson moves on by itself.
    if (gm->curBottle.empty()) {
        tutorial->NextQueue();
        return;
    }
    // With three watched and two held, the loss of the third makes the sizes equal at two, and the
    // held ones are released below. If an uncut bottle remains, the wait goes on.
    if (tutorial->crashBottles.size() != gm->curBottle.size()) return;
    tutorial->BatchCut();
    // A copy, because a crashing bottle can come back into LeaveTutorialBatch and remove itself
    // from crashBottles during the loop.
    const std::vector<engine::Ref<BottleHanlder>> held = tutorial->crashBottles;
    for (const engine::Ref<BottleHanlder>& b : held)
        if (b) b->OnCrashHandle(true, false, eUseful::Useful);
}

// The kind and the id are counted for each crash; the combo grows only when the caller asks for
// it.
void PlayLinks::CountCrash(const BottleHanlder& bottle, bool combo) {
    GameResultManager* results = Results();
    if (results) results->AddItem(bottle.bottleType, 1);
    if (combo && ZQPlayerController::IsInstanceValid()) ZQPlayerController::Instance()->AddCombo();
    if (results) results->AddBottleCrash(bottle.id);
}

void PlayLinks::CountTutorialCrash(BottleHanlder& bottle) {
    GamePlayManager* gm = GamePlayManager::instance.get();
    if (!gm) return;
    // A reference, not a copy, so the size compared below is that of the current batch.
    const auto& watched = gm->curBottle;
    if (!Watched(*gm, bottle)) return;
    Tutorial* tutorial = Tutorial::instance.get();
    // Before the batch is frozen, a crashed bottle just drops out of it and does not count towards
    // the lesson.
    if (tutorial && tutorial->isTrue && !tutorial->FinishUpdate()) {
        Drop(gm->curBottle, bottle);
        return;
    }
    gm->tutBottleCrash += 1;
    // Counted bottles stay in curBottle here, so with three watched the third crash reaches the
    // size and moves the lesson on. Testing for equality keeps further crashes from doing it
    // again.
    if (tutorial && gm->tutBottleCrash == static_cast<int>(watched.size())) tutorial->NextQueue();
}

int PlayLinks::AddScore(int points) {
    return ScoreManager::Instance().AddScore(points, 1);
}

void PlayLinks::MinusScore() {
    ScoreManager::Instance().MinusScore();
}

void PlayLinks::ShakeCamera(float power, float time) {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera, or with one that has no CameraEffect, the shake is skipped.
    if (auto* shake = cam ? cam->GetComponent<CameraEffect>() : nullptr) shake->Shake(power, time);
}

void PlayLinks::AddSkipBottleCount(const engine::Vector3& screenPoint) {
    if (GameResultManager* results = Results()) results->AddSkipBottleCount(screenPoint);
}

void PlayLinks::Bomb() {
    if (GameResultManager* results = Results()) results->Bomb();
}

void PlayLinks::MinusBomb() {
    if (GameResultManager* results = Results()) results->MinusBomb();
}

void PlayLinks::Flash() {
    GamePlayManager* gm = GamePlayManager::instance.get();
    if (gm && gm->uiContainer) gm->uiContainer->Flash();
}

void PlayLinks::AddEffect(const std::string& id) {
    if (GameResultManager* results = Results()) results->AddEffect(id);
}

void PlayLinks::AddGameFisnishTime(float time) {
    if (GameResultManager* results = Results()) results->AddGameFisnishTime(time, false);
}

void PlayLinks::ShowEffect(const std::string& id) {
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->ShowEffect(id);
}

void PlayLinks::Multi_Score(float time) {
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->Multi_Score(time);
}

// Inside this method the plain name means the method itself, so the class is reached with a
// leading ::.
void PlayLinks::ThrowEffect(int effectID, int param) {
    ::ThrowEffect* effects = ::ThrowEffect::instance.get();
    if (!effects) return;
    const auto id = static_cast<EffectID>(effectID);
    // Below 0 means no parameter; 0 is a valid one and is passed on.
    if (param < 0)
        effects->Throw(id);
    else
        effects->Throw(id, EffectParam(param));
}

void PlayLinks::LockTouch(const std::string& effect, float time) {
    if (ZQPlayerController::IsInstanceValid())
        ZQPlayerController::Instance()->LockTouch(effect, time);
}

void PlayLinks::ShowScreenLighting() {
    if (ScreenEffectManager::IsInstanceValid())
        ScreenEffectManager::Instance()->ShowScreenLighting();
}

// Takes a snapshot of the active bottles directly under the container. The caller can crash them
// while looping, even if that changes the container's children. Group bottles are left out, since
// they do not derive from BottleHanlder.
std::vector<engine::Ref<BottleHanlder>> PlayLinks::FieldBottles() {
    std::vector<engine::Ref<BottleHanlder>> out;
    if (!ZQPlayerController::IsInstanceValid()) return out;
    const engine::Ref<engine::GameObject>& container =
        ZQPlayerController::Instance()->bottleContainner;
    if (!container) return out;
    for (engine::Transform* child : container->transform().children())
        if (child->gameObject().activeInHierarchy())
            if (auto* b = child->gameObject().GetComponent<BottleHanlder>()) out.emplace_back(b);
    return out;
}

bool PlayLinks::CanCreateDog() {
    return DogHandler::CanCreateDog();
}
