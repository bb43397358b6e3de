/*
 * Runs a dog's life on the field: init lists it with the hunting motion, contacts and bones switch
 * that motion, and OnDespawn unlists it and clears its state. aiHandler names the current motion,
 * and PlayCurrent and StopCurrent act on that one alone. Catches, hits, scares and meals go
 * through Lock, which runs one step at once and another when its time is up.
 */
#include "world/animals/DogHandler.h"

#include <algorithm>
#include <cmath>

#include "app/EkAudioManager.h"
#include "app/Utils.h"
#include "data/ObjectPoolManager.h"
#include "data/ProfileManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalLinks.h"
#include "world/animals/BoneHanlder.h"
#include "world/animals/CatHandler.h"
#include "world/animals/FindBoneAIMotion.h"
#include "world/animals/HuntingAIMotion.h"

namespace {

float RandomRange(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(Utils::rand().NextDouble());
}

void AddDuoiCho() {
    if (ProfileManager::IsInstanceValid()) ProfileManager::Instance()->AddItem("Duoi_Cho", 1);
}

}  // namespace

// ---- registry

void DogHandler::ClearAll() {
    // The loop takes no entry out itself. A Ref to a destroyed dog tests false, so DogCount skips
    // it and the next StopLive removes it.
    for (const engine::Ref<DogHandler>& dog : dogList)
        if (DogHandler* d = dog.get()) engine::World::Current().Destroy(d->gameObject());
}

void DogHandler::CreateMaxDog(const std::string& path) {
    for (int i = 0; i < dogOnStart; ++i)
        AutoCreateObject(path);
}

void DogHandler::CreateDogWhenThrowEffect(const std::string& path, int amount) {
    for (int i = 0; i < amount; ++i)
        AutoCreateObject(path);
}

DogHandler* DogHandler::AutoCreateObject(const std::string& id) {
    // The factor narrows the range to -5.7 to 5.7, which keeps a new dog a little inside x = 6 on
    // both sides.
    const float x = RandomRange(-6.0f, 6.0f) * 0.95f;
    const float y = RandomRange(-2.75f, 0.0f);
    const engine::Vector3 pos{x, y, 0};
    const std::string res = "Game/InBottleObject/" + id;
    engine::GameObject* go = ObjectPoolManager::InstanceView(res, pos);
    if (!go) return nullptr;
    auto* dog = go->GetComponent<DogHandler>();
    if (!dog) {
        // Not a dog: back to the pool rather than left standing on the field.
        engine::Log::Warning("Not a dog template: " + res);
        ObjectPoolManager::RemoveView(go);
        return nullptr;
    }
    dog->init(id, pos, 0, BottleType::Dog);
    return dog;
}

int DogHandler::DogCount() {
    return static_cast<int>(std::count_if(
        dogList.begin(), dogList.end(), [](const engine::Ref<DogHandler>& d) { return bool(d); }));
}

bool DogHandler::CanCreateDog() {
    return DogCount() < maxDog;
}

// ---- life

AiMotionBase* DogHandler::Motion(std::size_t index) const {
    // An index past the end gives null, which the callers check for, so a dog with a shorter
    // aiList simply has no such motion.
    return index < aiList.size() ? aiList[index].get() : nullptr;
}

void DogHandler::PlayCurrent() {
    if (AiMotionBase* ai = aiHandler.get()) ai->Play();
}

void DogHandler::StopCurrent() {
    if (AiMotionBase* ai = aiHandler.get()) ai->Stop();
}

void DogHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                      BottleType _bType) {
    AnimalBaseHandler::init(_id, pos, _score, _bType);
    // A dog from the pool may still carry a motion from its last life, so all of them are reset
    // and stopped before hunting becomes the current one.
    for (const auto& m : aiList) {
        if (AiMotionBase* ai = m.get()) {
            ai->Reset();
            ai->Stop();
        }
    }
    aiHandler = gameObject().GetComponent<HuntingAIMotion>();
    if (engine::GameObject* b = bag.get()) b->SetActive(false);
    onStartGravity();
    // init can run on a dog that is still listed, and a second entry would count it twice against
    // maxDog.
    const bool listed =
        std::any_of(dogList.begin(), dogList.end(),
                    [this](const engine::Ref<DogHandler>& d) { return d.get() == this; });
    if (!listed) dogList.emplace_back(this);
    havingBone = false;
    bLock = false;
    isHarmful = true;
}

void DogHandler::OnLanding() {
    AnimalBaseHandler::OnLanding();
    AnimalLinks::DogLanded(transform());
}

void DogHandler::OnRunning() {
    // A scared dog skips the base running step and the layer change. It is held locked with
    // gravity off until the unlock step set in OnScare decides where it goes.
    if (!isScare) {
        AnimalBaseHandler::OnRunning();
        if (!isDone) SetColliderTrigger(true);
        StartRoutine(WaitLayer9());
        return;
    }
    SetColliderTrigger(false);
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(0);
    bLock = true;
}

engine::Routine DogHandler::WaitLayer9() {
    co_await engine::WaitForSeconds(1);
    gameObject().SetLayer(9);
}

void DogHandler::onUpdate() {
    if (!Utils::checkInAreaLinit(gameObject())) {
        // OnDespawn does nothing for a dog out of play, so the life is ended here first. The
        // return matters too: a despawned dog has its lock and bone flags cleared and could
        // otherwise take a bone below.
        if (timeLife > 0) StopLive();
        OnDespawn();
        return;
    }
    // A leaving dog is told to play on every update, so a stop from elsewhere does not hold it on
    // the field.
    if (isDone && aiHandler.get() == Motion(2)) PlayCurrent();
    if (!isLock() && !havingBone && !BoneHanlder::boneList.empty()) TakeBone();
    timeLife -= engine::Time::deltaTime();
}

void DogHandler::TakeBone() {
    BoneHanlder* bone = NearestBone(BoneHanlder::boneList);
    auto* finder = dynamic_cast<FindBoneAIMotion*>(Motion(1));
    // Without a bone or a find-bone motion the dog keeps its present motion and stays unlocked.
    if (!bone || !finder) return;
    findBoneAi = finder;
    targetBone = bone;
    finder->boneTarget = bone;
    // Off the list, the bone cannot be taken by another dog; GetNearestBone lists it again when it
    // chooses anew.
    BoneHanlder::Remove(bone);
    havingBone = true;
    bLock = true;
    // Has to come before aiHandler changes, or it would stop the bone motion and leave the old one
    // running.
    StopCurrent();
    engine::Log::Error("Wtf");
    aiHandler = finder;
    StartTrigger(eAnimationTrigger::dog_runToBone);
    AddDuoiCho();
}

void DogHandler::onTrigger(engine::Collider2D* other) {
    AnimalBaseHandler::onTrigger(other);
    if (!other || !InPlay()) return;
    // While the bone motion is current, cats are ignored and only the dog's own target counts.
    if (aiHandler.get() != Motion(1)) {
        ContactCat(*other);
        return;
    }
    findBoneAi = dynamic_cast<FindBoneAIMotion*>(Motion(1));
    auto* bone = other->gameObject().GetComponent<BoneHanlder>();
    // OnTriggerStay2D repeats this call for as long as the two overlap. Clearing isHarmful at once
    // lets the contact start one meal only; init sets it again for the next life.
    if (bone && bone == targetBone.get() && isHarmful) {
        isHarmful = false;
        engine::Log::Info("Eat bone");
        EatBoneToGoOut();
    }
}

void DogHandler::ContactCat(engine::Collider2D& other) {
    if (isLock()) return;
    auto* cat = other.gameObject().GetComponent<CatHandler>();
    // Both sides must be free, since a lasting overlap would otherwise start a new catch or hit on
    // each call. Equal power falls through both branches below and nothing happens.
    if (!cat || !cat->InPlay() || cat->isLock()) return;
    if (cat->power < power) {
        if (auto* small = dynamic_cast<SmallCatHandler*>(cat)) small->IsCatched(*this);
    } else if (cat->power > power) {
        if (auto* big = dynamic_cast<BigCatHandler*>(cat)) big->HitDog(*this);
    }
}

void DogHandler::OnDespawn() {
    if (!InPlay()) return;
    AnimalBaseHandler::OnDespawn();
    // The dog has left the field: its place under the dog limit is free again.
    StopLive();
    bLock = false;
    havingBone = false;
    isScare = false;
    isDone = false;
    targetBone = nullptr;
    // A dog handed out again starts without its last life's bone motion.
    findBoneAi = nullptr;
    // Undoes the switch-off at the end of a scare without a boss; a reused dog would otherwise
    // have no box contacts.
    if (engine::BoxCollider2D* c = boxCollider.get()) c->SetEnabled(true);
    if (AnimalLinks::IsBossLevel() && AnimalLinks::HasEffect(EffectID::ThrowDog))
        AnimalLinks::Throw(EffectID::ThrowDog);
}

// Ends the dog's time and its place in the list but leaves the object on the field. After
// StartThrowBag a dog is therefore still visible while no longer counted against maxDog.
void DogHandler::StopLive() {
    timeLife = 0;
    std::erase_if(dogList,
                  [this](const engine::Ref<DogHandler>& d) { return !d || d.get() == this; });
}

void DogHandler::GoOut() {
    // The old motion is stopped while aiHandler still points at it. If the dog has no leaving
    // motion, aiHandler becomes null and the dog just stops.
    StopCurrent();
    aiHandler = Motion(2);
    PlayCurrent();
}

void DogHandler::Lock(float time, DogStep logFunc, DogStep unlockFun) {
    bLock = true;
    if (logFunc) logFunc(*this);
    // A new lock cancels the timer of the one before, and the earlier unlock step then never runs.
    // If a 5 s scare lands during a 0.8 s catch, StopCatchSmallCat is not called and only the
    // scare's step ends the lock.
    if (wait.valid()) StopRoutine(wait);
    wait = StartRoutine(WaitUnlock(time, std::move(unlockFun)));
}

engine::Routine DogHandler::WaitUnlock(float time, DogStep unlockFun) {
    co_await engine::WaitForSeconds(time);
    // Cleared before the step runs, so that the step may lock the dog again, as the one in
    // EatBoneToGoOut does.
    bLock = false;
    if (unlockFun) unlockFun(*this);
}

void DogHandler::OnScare(bool isBoss, eAnimationTrigger trigger) {
    // A dog that has taken a bone is not scared off it.
    if (havingBone) return;
    isScare = true;
    StopCurrent();
    StartTrigger(trigger);
    // After 5 s a boss scare puts the dog back to running with the motion it had. Any other scare
    // turns its box collider off and sends it away, and isDone makes onUpdate keep the leaving
    // motion going.
    Lock(5, nullptr, [isBoss](DogHandler& dog) {
        if (isBoss) {
            dog.PlayCurrent();
            dog.StartTrigger(eAnimationTrigger::Run);
            dog.isDone = false;
            dog.isScare = false;
            return;
        }
        dog.StartTrigger(eAnimationTrigger::dog_runToBone);
        if (engine::Rigidbody2D* rb = dog.body()) rb->SetGravityScale(0);
        if (engine::BoxCollider2D* c = dog.boxCollider.get()) c->SetEnabled(false);
        dog.GoOut();
        dog.isDone = true;
    });
}

// Returns false, changing nothing, when the dog is already locked. The lock set here has no timer
// of its own: it lasts until init, OnDespawn or the end of a later Lock clears it.
bool DogHandler::IsKicked(eAnimationTrigger trigger) {
    if (isLock()) return false;
    if (AiMotionBase* ai = aiHandler.get()) {
        ai->Reset();
        ai->Stop();
    }
    bLock = true;
    StartTrigger(trigger);
    return true;
}

void DogHandler::CatchSmallCat(eAnimationTrigger trigger) {
    StopCurrent();
    StartTrigger(trigger);
}

void DogHandler::StopCatchSmallCat() {
    PlayCurrent();
}

void DogHandler::IsHitByBigCat(eAnimationTrigger trigger) {
    StopCurrent();
    StartTrigger(trigger);
}

void DogHandler::StopIsHitByBigCat(eAnimationTrigger trigger) {
    PlayCurrent();
    StartTrigger(trigger);
}

// ---- bones

BoneHanlder* DogHandler::NearestBone(std::vector<engine::Ref<BoneHanlder>>& bones) {
    // The loop below uses each entry without a null check, so dead ones have to go first.
    std::erase_if(bones, [](const engine::Ref<BoneHanlder>& b) { return !b; });
    if (bones.empty()) return nullptr;
    BoneHanlder* choice = bones.front().get();
    choice->isChossen = true;
    const float x = transform().position().x;
    // Only the distance along x counts, and a tie keeps the earlier bone. With the dog at 0 and
    // unmarked bones at 4, -1 and 2, the choice starts at 4, moves to -1 and stays there. The mark
    // moves along with it, so one bone ends up marked by this search.
    for (const auto& ref : bones) {
        BoneHanlder* b = ref.get();
        if (std::abs(b->transform().position().x - x) <
                std::abs(choice->transform().position().x - x) &&
            !b->isChossen) {
            choice->isChossen = false;
            b->isChossen = true;
            choice = b;
        }
    }
    return choice;
}

void DogHandler::GetNearestBone() {
    if (BoneHanlder::boneList.empty() || dogList.empty() || !isHarmful) return;
    if (FindBoneAIMotion* finder = findBoneAi.get()) {
        finder->Reset();
        aiHandler = finder;
    }
    BoneHanlder* current = targetBone.get();
    // A dog without a target gets none here; TakeBone is what gives it the first one.
    if (!current) return;
    // The old target is unmarked and listed again before the search, so the dog can keep it if it
    // is still the nearest.
    current->isChossen = false;
    if (!BoneHanlder::Listed(current)) BoneHanlder::boneList.emplace_back(current);
    targetBone = NearestBone(BoneHanlder::boneList);
    // The motion holds its own reference to the bone and would go on steering to the old one if it
    // were not told.
    if (FindBoneAIMotion* finder = findBoneAi.get()) finder->boneTarget = targetBone;
}

void DogHandler::EatBoneToGoOut() {
    Lock(
        0.3f,
        [](DogHandler& dog) {
            dog.StopCurrent();
            dog.StartTrigger(eAnimationTrigger::dog_getBone);
            BoneHanlder::Remove(dog.targetBone.get());
            // Made current now but started only by GoOut after 0.3 s, so the dog stands still
            // while it eats.
            dog.aiHandler = dog.Motion(2);
        },
        [](DogHandler& dog) {
            dog.GoOut();
            // The timer has just released the lock; setting it again keeps a leaving dog from
            // meeting cats or taking another bone.
            dog.bLock = true;
        });
}

// ---- animation events

void DogHandler::PlaySound() {
    if (AnimalLinks::PlayRunning() && EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlaySound(SoundName::Dog1);
}

void DogHandler::StartThrowBag() {
    if (engine::GameObject* b = bag.get()) b->SetActive(true);
    StopLive();
}

void DogHandler::EndThrowBag() {
    PlayCurrent();
}

void DogHandler::OnDeSpawnBone() {
    FindBoneAIMotion* finder = findBoneAi.get();
    if (!finder) return;
    if (BoneHanlder* bone = finder->LiveBone()) bone->OnDespawn();
    finder->boneTarget = nullptr;
}

engine::Routine DogHandler::AutoGoOutWhenHasBone() {
    co_await engine::WaitForSeconds(10);
    timeLife = 0;
}
