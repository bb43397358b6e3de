/*
 * Turns the cat toward the nearest dog at init, then handles its hits one at a time. isHItting
 * blocks new hits while one is running, and dogIsHitted keeps a dog from being hit twice before
 * the next init. A hit locks the dog and starts a timer of the same length, after which StopHitDog
 * frees the cat for another dog.
 */
#include "world/animals/cats/Meo_CuHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalLinks.h"
#include "world/animals/DogHandler.h"

void Meo_CuHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                         BottleType _bType) {
    BigCatHandler::init(_id, pos, _score, _bType);
    dogIsHitted.clear();
    isHItting = false;
    DogHandler* dog = NearestDog();
    if (!dog) return;
    if (AiMotionBase* ai = aiHandler.get()) ai->LookAt(dog->transform());
}

DogHandler* Meo_CuHandler::NearestDog() const {
    DogHandler* best = nullptr;
    float bestDiff = 0;
    const float x = transform().position().x;
    // Without a shared container the cat's own parent is searched, so the dogs must be its
    // siblings. With neither there is no result.
    engine::Transform* container = AnimalLinks::BottleContainer();
    if (!container) container = transform().parent();
    if (!container) return nullptr;
    for (engine::Transform* child : container->children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        auto* dog = child->gameObject().GetComponent<DogHandler>();
        if (!dog) continue;
        const float d = std::abs(dog->transform().position().x - x);
        // bestDiff starts at 0, so the test for an empty best is what lets the first dog in.
        if (!best || d <= bestDiff) {
            best = dog;
            bestDiff = d;
        }
    }
    return best;
}

void Meo_CuHandler::HitDog(DogHandler& dog) {
    if (isHItting) return;
    const bool seen =
        std::any_of(dogIsHitted.begin(), dogIsHitted.end(),
                    [&dog](const engine::Ref<DogHandler>& d) { return d.get() == &dog; });
    if (seen) return;
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(0);
    dogIsHitted.emplace_back(&dog);
    StartTrigger(eAnimationTrigger::meo_Hit);
    if (AiMotionBase* ai = aiHandler.get()) ai->Stop();
    isHItting = true;
    AnimalLinks::AddScore(hitDogScore);
    // The trigger is copied, so the callback does not depend on the cat still existing when it
    // runs.
    const eAnimationTrigger trigger = dog_isHitTrigger;
    dog.Lock(
        timeHitDog, [trigger](DogHandler& d) { d.IsHitByBigCat(trigger); },
        [](DogHandler& d) { d.OnScare(false, eAnimationTrigger::Stand); });
    StartRoutine(WaitStop());
}

engine::Routine Meo_CuHandler::WaitStop() {
    co_await engine::WaitForSeconds(timeHitDog);
    StopHitDog();
}

void Meo_CuHandler::StopHitDog() {
    engine::Log::Error("Stop hit dog");
    StartTrigger(eAnimationTrigger::meo_StopHit);
    BigCatHandler::StopHitDog();
    // Cleared last, so no new hit can begin while the base is still ending this one.
    isHItting = false;
}
