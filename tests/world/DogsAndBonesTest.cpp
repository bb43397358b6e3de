// Dogs on real physics with the authored animators: hunting, bones, big cats and the dog
// limit.
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "tests/world/AnimalFixture.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/CatHandler.h"
#include "world/animals/CatchedCatHandler.h"
#include "world/animals/FindBoneAIMotion.h"
#include "world/animals/cats/MeoGauHandler.h"
#include "world/animals/cats/Meo_CuHandler.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/PlayLinks.h"

namespace animaltest {
namespace {

// Plays short scenes between dogs, cats and bones on real physics, then checks lives, score, locks
// and the lists the handlers keep. Each test starts a level with Play(), releases its animals at
// chosen spots and steps until a condition holds or a time limit in seconds runs out. DogHandler's
// dog list and limit and BoneHanlder's bone list are static, so they are shared by all dogs and
// bones in a scene, and an animal has to leave its list when it leaves the field.
class DogsAndBonesTest : public AnimalFixture {
  protected:
    DogHandler* Dog(engine::Vector3 at) {
        return Release<DogHandler>("BigDog", at, 0, BottleType::Dog);
    }
    // A cat that keeps almost still once it runs, so where the dog meets it is known.
    template <typename T = SmallCatHandler>
    T* StillCat(const std::string& name, engine::Vector3 at) {
        // A failed release gives null, which is passed on for the caller's ASSERT to report.
        T* cat = Release<T>(name, at);
        if (cat && cat->aiHandler && cat->aiHandler->aiMotionObj)
            cat->aiHandler->aiMotionObj->velocity = {0.0001f, 0};
        return cat;
    }
    // A released animal falls first and is locked during a catch or a hit; outside both it moves
    // by its own AI.
    static bool Running(const AnimalBaseHandler& a) { return !a.falling && !a.bLock; }
};

TEST_F(DogsAndBonesTest, DogHuntsAndCatchesAWeakerCatTakingALife) {
    Play(3);  // three lives
    // Read after Play() has set the lives, so the check below sees the cost of this one catch.
    const int lives = rules().live;
    DogHandler* dog = Dog({-4, -2, 0});
    SmallCatHandler* cat = StillCat("MeoXanh", {1.5f, -2, 0});
    ASSERT_TRUE(dog && cat);
    ASSERT_TRUE(StepFor(12, [&] { return !cat->InPlay(); })) << "dog at " << X(*dog);
    EXPECT_EQ(rules().live, lives - 1);
    auto* view = dog->gameObject().GetComponentInChildren<CatchedCatHandler>();
    ASSERT_NE(view, nullptr);  // the caught cat shows on the dog
    EXPECT_TRUE(dog->isLock());
    // The catch lasts 0.8 s, then the dog walks on and the view is gone.
    tw.StepSeconds(1.0);
    EXPECT_FALSE(dog->isLock());
    EXPECT_FALSE(view->gameObject().activeInHierarchy());
    // Only the distance counts, as the dog may walk on either way: more than 0.3 units in half a
    // second.
    const float x0 = X(*dog);
    tw.StepSeconds(0.5);
    EXPECT_GT(std::abs(X(*dog) - x0), 0.3f);
}

TEST_F(DogsAndBonesTest, BoneBetweenThemTurnsTheDogWhichEatsItAndLeaves) {
    Play(1);
    DogHandler* dog = Dog({-4, -2, 0});
    SmallCatHandler* cat = StillCat("MeoDom", {4, -2, 0});
    // Both must be down and running before the bone appears, so that it interrupts a hunt and not
    // a fall.
    ASSERT_TRUE(StepFor(3, [&] { return Running(*dog) && Running(*cat); }));
    tw.StepSeconds(0.5);
    auto* bone = Release<BoneHanlder>("Bone", {0, 0, 0}, 0, BottleType::Bone);
    ASSERT_TRUE(bone);
    ASSERT_TRUE(StepFor(1, [&] { return dog->havingBone; }));
    // Taking a bone switches the dog from its current AI to the second entry of aiList.
    EXPECT_EQ(dog->aiHandler.get(), dog->aiList[1].get());
    // A bone leaves the shared list as soon as a dog has it, before it is eaten.
    EXPECT_TRUE(BoneHanlder::boneList.empty());
    // It runs to the bone, eats it (the bone goes) and walks off the field.
    float gap = 0;
    ASSERT_TRUE(StepFor(8,
                        [&] {
                            if (!bone->gameObject().activeInHierarchy()) return true;
                            // Updated only while the bone is active, so gap keeps the distance
                            // from the last frame before it was eaten. Measured afterwards, it
                            // could be taken from wherever the bone was put away.
                            gap = std::abs(X(*dog) - X(*bone));
                            return false;
                        }))
        << "dog at " << X(*dog) << ", bone at " << X(*bone);
    EXPECT_FALSE(dog->isHarmful);
    EXPECT_LT(gap, 1.5f);  // eaten where it lay
    ASSERT_TRUE(StepFor(8, [&] { return !dog->InPlay(); }));
    EXPECT_TRUE(cat->InPlay());
    EXPECT_TRUE(DogHandler::dogList.empty());
}

TEST_F(DogsAndBonesTest, ADespawnedBoneLeavesTheListOfBones) {
    Play(1);
    auto* far = Release<BoneHanlder>("Bone", {6.5f, 0, 0}, 0, BottleType::Bone);
    ASSERT_TRUE(far);
    // x = 6.5 is too far out for a bone: it is moved to 500 at once and is inactive after the next
    // step.
    EXPECT_EQ(X(*far), 500);
    tw.Step();
    EXPECT_FALSE(far->gameObject().activeInHierarchy());
    EXPECT_TRUE(BoneHanlder::boneList.empty());
    DogHandler* dog = Dog({0, -2, 0});
    ASSERT_TRUE(StepFor(3, [&] { return Running(*dog); }));
    EXPECT_FALSE(dog->havingBone);  // nothing parked to lock onto
}

TEST_F(DogsAndBonesTest, BearCatKicksTheDogOffTheField) {
    Play(1);
    const int score = ScoreManager::Instance().Score();
    DogHandler* dog = Dog({-2.5f, -2, 0});
    auto* gau = StillCat<MeoGauHandler>("MeoGau", {1.5f, -2, 0});
    ASSERT_TRUE(dog && gau);
    // The bear cat's power is spent on the kick, so hasPower turning false marks the moment of the
    // hit.
    ASSERT_TRUE(StepFor(10, [&] { return !gau->hasPower; })) << "dog at " << X(*dog);
    EXPECT_TRUE(dog->isLock());
    // The score rises by exactly hitDogScore, so nothing else may score before this point.
    EXPECT_EQ(ScoreManager::Instance().Score(), score + gau->hitDogScore);
    ASSERT_TRUE(StepFor(6, [&] { return !dog->InPlay(); }));
    EXPECT_TRUE(DogHandler::dogList.empty());
    EXPECT_TRUE(gau->InPlay());
}

TEST_F(DogsAndBonesTest, OwlCatHitsTheDogWhichIsScaredAndRunsOff) {
    Play(1);
    DogHandler* dog = Dog({-2.5f, -2, 0});
    // The dog is already running when the owl cat is released, so the hit meets a hunting dog and
    // not a falling one.
    ASSERT_TRUE(StepFor(3, [&] { return Running(*dog); }));
    auto* cu = Release<Meo_CuHandler>("MeoCu", {2.5f, -1, 0});
    ASSERT_TRUE(cu);
    ASSERT_TRUE(StepFor(10, [&] { return cu->isHItting; })) << "dog at " << X(*dog);
    EXPECT_EQ(cu->dogIsHitted.size(), 1u);
    // Long enough for the hit to finish: the cat's flag is cleared and the dog is left scared.
    tw.StepSeconds(2.2);
    EXPECT_FALSE(cu->isHItting);
    EXPECT_TRUE(dog->isScare);
    // The scare has to end first; isDone comes before the dog leaves the field.
    ASSERT_TRUE(StepFor(5.5, [&] { return dog->isDone; }));
    ASSERT_TRUE(StepFor(8, [&] { return !dog->InPlay(); }));
}

TEST_F(DogsAndBonesTest, TheDogLimitCountsDogsOnTheField) {
    Play(1);
    DogHandler::maxDog = 1;
    auto* bottle =
        ObjectPoolManager::InstanceView<BottleHanlder>("Game/Bottle/bottleDog1", {0, 2, 0});
    ASSERT_TRUE(bottle);
    bottle->onCrash(true, false, eUseful::Useful);
    ASSERT_EQ(DogHandler::DogCount(), 1);
    DogHandler* first = DogHandler::dogList.front().get();
    EXPECT_FALSE(DogHandler::CanCreateDog());
    // PlayLinks has to give the same answer as DogHandler, or bottles and dogs would disagree
    // about the limit.
    EXPECT_FALSE(PlayLinks::CanCreateDog());
    // The dog leaves the field: a dog bottle releases a dog again, listed once.
    first->OnDespawn();
    EXPECT_TRUE(DogHandler::CanCreateDog());
    DogHandler* again = DogHandler::AutoCreateObject("BigDog");
    ASSERT_TRUE(again);
    // The count would be 2 if the first dog had stayed listed or the new one were added twice.
    EXPECT_EQ(DogHandler::DogCount(), 1);
    again->OnDespawn();
    auto* next =
        ObjectPoolManager::InstanceView<BottleHanlder>("Game/Bottle/bottleDog1", {1, 2, 0});
    ASSERT_TRUE(next);
    next->onCrash(true, false, eUseful::Useful);
    // The field was empty again, so with a limit of 1 this bottle may release its dog.
    EXPECT_EQ(DogHandler::DogCount(), 1);
}

TEST_F(DogsAndBonesTest, StartingDogsStandWhereTheLevelPutsThem) {
    Play(1);
    DogHandler::dogOnStart = 3;
    DogHandler::maxDog = 1;
    DogHandler::CreateMaxDog("BigDog");
    ASSERT_EQ(DogHandler::DogCount(), 3);  // whatever the limit
    for (const auto& dog : DogHandler::dogList) {
        // Starting dogs stay within x -5.7..5.7 and y -2.75..0, ends included.
        EXPECT_LE(std::abs(dog->transform().localPosition().x), 5.7f);
        EXPECT_LE(dog->transform().localPosition().y, 0.0f);
        EXPECT_GE(dog->transform().localPosition().y, -2.75f);
    }
}

TEST_F(DogsAndBonesTest, ATemplateOfTheWrongKindIsSkipped) {
    // The template builds a cat where a dog is asked for. AutoCreateObject() puts the folder
    // before the name, so "NotADog" finds this path.
    engine::Resources::RegisterTemplate("Game/InBottleObject/NotADog", [](engine::GameObject& r) {
        r.AddComponent<SmallCatHandler>();
    });
    Play(1);
    EXPECT_EQ(DogHandler::AutoCreateObject("NotADog"), nullptr);
    EXPECT_TRUE(tw.log().Contains("Not a dog template: Game/InBottleObject/NotADog"));
    // The rejected object must not stay in the list of bottle contents or count as a dog.
    EXPECT_TRUE(ObjectPoolManager::GetListInBottle().empty());
    EXPECT_EQ(DogHandler::DogCount(), 0);
}

}  // namespace
}  // namespace animaltest
