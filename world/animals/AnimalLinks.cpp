/*
 * Passes animals' reports and questions on to the play, score, effect and tutorial objects, so
 * animal code needn't reach for them itself. The singletons are looked up afresh on each call and
 * nothing is cached, so a level change leaves no stale pointer here. Where a lookup is checked and
 * finds nothing, the answer is false or null, or the report is dropped.
 */
#include "world/animals/AnimalLinks.h"

#include "app/ZQSceneManager.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "play/ZQPlayerController.h"
#include "play/effects/ThrowEffect.h"
#include "ui/tutorial/TutorialLevels.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"

namespace AnimalLinks {
namespace {

// Null both when there is no level and when the level has no result manager, so callers need one
// test.
GameResultManager* Results() {
    GamePlayManager* play = GamePlayManager::instance.get();
    return play ? play->resultManager.get() : nullptr;
}

}  // namespace

bool PlayRunning() {
    GamePlayManager* play = GamePlayManager::instance.get();
    return play && play->IsRunning();
}

bool PlayAdvancing() {
    GamePlayManager* play = GamePlayManager::instance.get();
    return play && play->IsRunning() && !play->isTutorial;
}

int AddScore(int points) {
    return ScoreManager::Instance().AddScore(points, 1);
}

void AddCat(const std::string& id, int count) {
    // Validity is tested before Instance() is called. Cats in the level editor are not counted.
    if (ZQSceneManager::IsInstanceValid() &&
        ZQSceneManager::Instance()->GetCurrentScene() == "Scene_LevelEditor")
        return;
    if (GameResultManager* r = Results()) r->AddCat(id, count);
}

void SmallCatIsCatchedByDog() {
    if (GameResultManager* r = Results()) r->SmallCatIsCatchedByDog();
}

bool IsBossLevel() {
    GamePlayManager* play = GamePlayManager::instance.get();
    return play && play->levelConfig && play->levelConfig->bossID != 0;
}

bool HasEffect(EffectID id) {
    ThrowEffect* registry = ThrowEffect::instance.get();
    return registry && registry->GetEffect(id);
}

void Throw(EffectID id, std::optional<eUseful> param) {
    ThrowEffect* registry = ThrowEffect::instance.get();
    if (!registry) return;
    // An absent parameter picks the one-argument overload rather than passing a default value.
    if (param)
        registry->Throw(id, *param);
    else
        registry->Throw(id);
}

void DogLanded(engine::Transform& dog) {
    Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial || !tutorial->isTrue) return;
    TutorialController* controller = tutorial->tutController.get();
    if (!controller) return;
    // The cast gives null for any other lesson and for no lesson, so only this one reacts.
    auto* lesson = dynamic_cast<TutorialLevel12*>(controller->CurrentTut());
    if (!lesson || lesson->currentDog) return;
    // Stored before the lesson advances, so its next step can already find the dog; later dogs
    // then stop at the check above.
    lesson->currentDog = &dog;
    lesson->OnNextQueue();
}

engine::Transform* BottleContainer() {
    if (!ZQPlayerController::IsInstanceValid()) return nullptr;
    engine::GameObject* c = ZQPlayerController::Instance()->bottleContainner.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace AnimalLinks
