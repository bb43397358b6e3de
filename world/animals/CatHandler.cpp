/*
 * Plays out what happens when a dog and a cat meet. A small cat takes its score off, locks the dog
 * for the length of the catch and despawns, leaving a separate view on the dog. A big cat adds its
 * hit score, halts itself and the dog, and both go on after timeHitDog.
 */
#include "world/animals/CatHandler.h"

#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalLinks.h"
#include "world/animals/DogHandler.h"

void CatHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                      BottleType _bType) {
    AnimalBaseHandler::init(_id, pos, _score, _bType);
    AnimalLinks::AddCat(id, 1);
}

void SmallCatHandler::IsCatched(DogHandler& dog) {
    AnimalLinks::AddCat(id, -1);
    AnimalLinks::AddScore(-score);
    AnimalLinks::SmallCatIsCatchedByDog();
    const float hold = timeSmallisCatched;
    // Copied so that the steps handed to the dog hold nothing of this cat, which despawns at the
    // end of the call.
    const eAnimationTrigger trigger = dogCatchTrigger;
    dog.Lock(
        hold, [trigger](DogHandler& d) { d.CatchSmallCat(trigger); },
        [](DogHandler& d) { d.StopCatchSmallCat(); });
    CreateVirtualCat(dog);
    OnDespawn();
}

void SmallCatHandler::CreateVirtualCat(DogHandler& dog) {
    if (virtualCat == eVirtualCat::None) return;
    // The member name is the template name: Meo_Dom_IsCatched loads
    // "Game/VirtualCat/Meo_Dom_IsCatched", so renaming a member breaks the lookup.
    const std::string res = "Game/VirtualCat/" + engine::EnumName(virtualCat);
    engine::GameObject* go = ObjectPoolManager::InstanceView(res, transform().localPosition());
    if (!go) return;
    auto* view = go->GetComponent<CatchedCatHandler>();
    if (!view) {
        engine::Log::Warning("Not a caught-cat view: " + res);
        ObjectPoolManager::RemoveView(go);
        return;
    }
    view->Init(dog.transform());
}

void BigCatHandler::HitDog(DogHandler& dog) {
    AnimalLinks::AddScore(hitDogScore);
    if (AiMotionBase* ai = aiHandler.get()) ai->Stop();
    const eAnimationTrigger trigger = dog_isHitTrigger;
    dog.Lock(
        timeHitDog, [trigger](DogHandler& d) { d.IsHitByBigCat(trigger); },
        [](DogHandler& d) { d.StopIsHitByBigCat(eAnimationTrigger::Run); });
    StartTrigger(eAnimationTrigger::meo_Hit);
    // The cat times its own pause with the value given to the dog's lock, 2 s by default, so the
    // two set off together.
    StartRoutine(WaitStopHitDog());
}

engine::Routine BigCatHandler::WaitStopHitDog() {
    co_await engine::WaitForSeconds(timeHitDog);
    StopHitDog();
}

void BigCatHandler::StopHitDog() {
    if (AiMotionBase* ai = aiHandler.get()) ai->Play();
    StartTrigger(eAnimationTrigger::Run);
}

void WhiteCatHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                           BottleType _bType) {
    SmallCatHandler::init(_id, {pos.x, pos.y + 100, pos.z}, _score, _bType);
}

void WhiteCatHandler::onTrigger(engine::Collider2D* other) {
    SmallCatHandler::onTrigger(other);
    // Comes after the base handling, so each contact leaves the cat with no velocity.
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity({});
}
