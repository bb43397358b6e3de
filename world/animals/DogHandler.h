#pragma once
// Dogs: they walk the floor, catch weaker cats, are hit by stronger ones, go for bones and,
// once fed or scared off, leave the field. The static registry holds the dogs on the field.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "world/animals/AnimalBaseHandler.h"

class AiMotionBase;
class BoneHanlder;
class FindBoneAIMotion;

class DogHandler : public AnimalBaseHandler {
  public:
    using DogStep = std::function<void(DogHandler&)>;

    inline static float timeLifeBase = 45;
    inline static int maxDog = 1;
    inline static int dogOnStart = 0;
    // The dogs on the field, in order of arrival; a dog leaves it when it leaves the field.
    inline static std::vector<engine::Ref<DogHandler>> dogList;

    engine::Ref<engine::GameObject> bag;
    // 0: hunting, 1: find-bone, 2: leaving.
    std::vector<engine::Ref<AiMotionBase>> aiList;
    engine::Ref<BoneHanlder> targetBone;
    bool havingBone = false;
    engine::Ref<FindBoneAIMotion> findBoneAi;
    bool isHarmful = true;
    bool isRunning = false;
    float timeLife = 0;
    bool isDone = false;
    engine::RoutineHandle wait;
    bool isScare = false;

    DogHandler() { power = eAnimalPower::DOG_POWER; }

    static void ClearAll();
    static void CreateMaxDog(const std::string& path);
    static void CreateDogWhenThrowEffect(const std::string& path, int amount);
    static DogHandler* AutoCreateObject(const std::string& id);
    static bool CanCreateDog();
    // Live dogs in the registry (entries whose object was destroyed are not counted).
    static int DogCount();

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void OnLanding() override;
    void OnRunning() override;
    void onUpdate() override;
    void onTrigger(engine::Collider2D* other) override;
    void OnDespawn() override;
    void OnTriggerStay2D(engine::Collider2D& other) override { onTrigger(&other); }

    void StopLive();
    void GoOut();
    void Lock(float time, DogStep logFunc, DogStep unlockFun);
    void OnScare(bool isBoss, eAnimationTrigger trigger);
    bool IsKicked(eAnimationTrigger trigger);
    void CatchSmallCat(eAnimationTrigger trigger);
    void StopCatchSmallCat();
    void IsHitByBigCat(eAnimationTrigger trigger);
    void StopIsHitByBigCat(eAnimationTrigger trigger);
    BoneHanlder* NearestBone(std::vector<engine::Ref<BoneHanlder>>& bones);
    void GetNearestBone();
    void EatBoneToGoOut();

    // Called by name from the dog's animations.
    void PlaySound();
    void StartThrowBag();
    void EndThrowBag();
    void OnDeSpawnBone();
    engine::Routine AutoGoOutWhenHasBone();

  protected:
    AiMotionBase* Motion(std::size_t index) const;
    void PlayCurrent();
    void StopCurrent();

  private:
    engine::Routine WaitUnlock(float time, DogStep unlockFun);
    engine::Routine WaitLayer9();
    void TakeBone();
    void ContactCat(engine::Collider2D& other);
};

class DogAI2Handler : public DogHandler {
  public:
    float timeFindGoal = 0.3f;
    float timeFindGoalRun = 0;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override {
        DogHandler::init(_id, pos, _score, bType);
        timeFindGoalRun = 0;
    }
};
