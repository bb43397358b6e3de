// The smaller rules of animals and cat kinds, each on a live object.
#include <memory>

#include "assets/scenes/MachineSceneObjects.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "play/effects/EffectKinds.h"
#include "play/effects/ThrowEffect.h"
#include "tests/world/AnimalFixture.h"
#include "world/animals/AnimalStateBehaviours.h"
#include "engine/physics/Collider2D.h"
#include "world/animals/cats/MeoGauHandler.h"
#include "world/animals/cats/MeoTenluaHandler.h"
#include "world/bottles/BottleHanlder.h"
#include "world/animals/cats/MeoTrangMotion.h"
#include "world/animals/cats/Meo_CuHandler.h"
#include "world/animals/cats/Meo_HenXuiHandler.h"

namespace animaltest {
namespace {

using AnimalRulesTest = AnimalFixture;

// Checks single rules of the animals, mostly by calling one handler method directly and reading
// the state it leaves. The two tests of AnimalTriggerTest need no level: one looks up names, the
// other drives a bare animator. The others start level 1 through the fixture and take their
// animals from the pool, stepping the world where the result shows only after a frame or some
// time.
TEST(AnimalTriggerTest, TriggerNamesByValue) {
    EXPECT_EQ(AnimationTriggerName(eAnimationTrigger::Land), "Plane");
    EXPECT_EQ(AnimationTriggerName(eAnimationTrigger::dog_runToBone), "RunToBone");
    EXPECT_EQ(AnimationTriggerName(eAnimationTrigger::dog_isKick), "isKick");
    // Values with no trigger give an empty name instead of failing; callers that walk the range
    // can use this to skip the gaps.
    for (int v : {0, 13, 15, -1})
        EXPECT_EQ(AnimationTriggerName(static_cast<eAnimationTrigger>(v)), "");
}

// The clip is half a second long. With isClamp1s the behaviour halves the animator's speed, so the
// state lasts one second; without it the speed stays 1 and the state lasts 0.5 s. Either way the
// callback must come once, and the speed must be 1 again afterwards.
TEST(AnimalTriggerTest, LandingStateLastsOneSecondAtFactorOne) {
    engine::TestWorld tw;
    for (const bool clamp : {true, false}) {
        auto c = std::make_shared<engine::AnimatorController>("Timed");
        auto clip = std::make_shared<engine::AnimationClip>("Half", 0.5f, false);
        c->AddState("Land", clip)
            .AddBehaviour<EnterLandingAnimtion>(
                [clamp](EnterLandingAnimtion& b) { b.isClamp1s = clamp; });
        c->AddState("Run");
        c->AddTransition("Land", "Run").AtExitTime(1.0f);
        auto& animator = engine::GameObject::Create("A").AddComponent<engine::Animator>();
        animator.SetController(c);
        int ended = 0;
        animator.GetBehaviour<EnterLandingAnimtion>()->callbackEndAnim.Add([&] { ++ended; });
        // A tiny first step enters the Land state, so the speed can be read before any real time
        // has passed.
        animator.Step(0.001f);
        EXPECT_FLOAT_EQ(animator.speed(), clamp ? 0.5f : 1.0f);
        // This brings the total to 0.481 s, just short of the 0.5 s that the unclamped state
        // lasts.
        for (int i = 0; i < 48; ++i)
            animator.Step(0.01f);  // just under the state's time
        EXPECT_EQ(ended, 0) << clamp;
        // Clamped, 60 more steps reach 1.081 s, past the one second; unclamped, 10 more reach
        // 0.581 s, past the half second.
        for (int i = 0; i < (clamp ? 60 : 10); ++i)
            animator.Step(0.01f);
        EXPECT_EQ(ended, 1) << clamp;
        EXPECT_FLOAT_EQ(animator.speed(), 1.0f);
    }
}

TEST_F(AnimalRulesTest, TheRunToBoneTriggerOfATakenBoneLeavesTheAnimatorAlone) {
    Play(1);
    auto* dog = Release<DogHandler>("BigDog", {0, -2, 0}, 0, BottleType::Dog);
    // The dog has to be running first, or the state change of its landing could be mistaken for
    // one caused by the trigger.
    ASSERT_TRUE(StepFor(3, [&] { return !dog->falling && !dog->bLock; }));
    auto* animator = dog->gameObject().GetComponent<engine::Animator>();
    const std::string before = animator->GetCurrentAnimatorStateInfo().name;
    dog->StartTrigger(eAnimationTrigger::dog_runWithBone);
    tw.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, before);
}

TEST_F(AnimalRulesTest, LuckyCatThrowsUsefulThenHarmfulInTurn) {
    Play(1);
    MachineContainer& machines = assets::scenes::AddMachineContainer();
    ThrowEffect& registry =
        assets::scenes::AddThrowEffect(assets::scenes::AddEffectContainer(machines), {});
    tw.Step();
    auto* scaling = dynamic_cast<ScalingEffect*>(registry.GetEffect(EffectID::ScalingBottle));
    ASSERT_TRUE(scaling);
    auto* cat = Release<Meo_HenXuiHandler>("MeoHenXui", {0, -2, 0});
    ASSERT_TRUE(cat);
    // isHen is static and outlives the scene, so it is set here to fix where the turns start: from
    // true the first throw is Useful, whatever ran before.
    Meo_HenXuiHandler::isHen = true;
    for (const eUseful want : {eUseful::Useful, eUseful::Harmful, eUseful::Useful}) {
        cat->RandomLucky();
        EXPECT_EQ(scaling->useful, want);
    }
}

TEST_F(AnimalRulesTest, OwlCatPicksTheNearestDogTheLaterOnATie) {
    Play(1);
    struct Case {
        float first, second, cat;
        int chosen;
    };
    // The dogs' distances from the cat along x are 2 and 1, then 1 and 1, then 1 and 0.5, then 0.5
    // and 2. The second case is the tie, which goes to the dog released later. Both dogs lie
    // equally far below the cat, so height does not change the order.
    for (const Case c :
         {Case{2, 5, 4, 1}, Case{3, 5, 4, 1}, Case{5, 3.5f, 4, 1}, Case{4.5f, 6, 4, 0}}) {
        auto* a = Release<DogHandler>("BigDog", {c.first, -2, 0}, 0, BottleType::Dog);
        auto* b = Release<DogHandler>("BigDog", {c.second, -2, 0}, 0, BottleType::Dog);
        auto* cu = Release<Meo_CuHandler>("MeoCu", {c.cat, -1, 0});
        ASSERT_TRUE(a && b && cu);
        EXPECT_EQ(cu->NearestDog(), c.chosen == 0 ? a : b) << c.first << " " << c.second;
        // Dogs left in play would still be candidates for the nearest one in the next case.
        for (InBottleObject* o : {static_cast<InBottleObject*>(a), static_cast<InBottleObject*>(b),
                                  static_cast<InBottleObject*>(cu)})
            o->OnDespawn();
    }
}

TEST_F(AnimalRulesTest, WhiteCatKeepsItsTweenIdAcrossSetUps) {
    Play(1);
    auto* cat = Release<SmallCatHandler>("MeoTrang", {0, -2, 0});
    auto* fly = cat->gameObject().GetComponent<MeoTrangMotion>();
    ASSERT_TRUE(fly);
    const int id = fly->idTween;
    EXPECT_GE(id, 0);
    // Setting up again must keep the id taken the first time, while a second cat in play at once
    // needs a tween name of its own.
    fly->Setup(2, 0);
    EXPECT_EQ(fly->idTween, id);
    auto* other = Release<SmallCatHandler>("MeoTrang", {1, -2, 0});
    EXPECT_NE(other->gameObject().GetComponent<MeoTrangMotion>()->TweenName(), fly->TweenName());
}

TEST_F(AnimalRulesTest, BearCatKicksAwayFromItselfOnce) {
    Play(1);
    // One round for each side: a dog at -1 must fly left and a dog at 1 right, both upwards.
    for (const float dogX : {-1.0f, 1.0f}) {
        auto* gau = Release<MeoGauHandler>("MeoGau", {0, -2, 0});
        auto* dog = Release<DogHandler>("BigDog", {dogX, -2, 0}, 0, BottleType::Dog);
        ASSERT_TRUE(gau && dog);
        gau->HitDog(*dog);
        EXPECT_FALSE(gau->hasPower);
        tw.Step(2, 0.02);
        auto* rb = dog->gameObject().GetComponent<engine::Rigidbody2D>();
        EXPECT_EQ(rb->velocity().x > 0, dogX > 0) << dogX;
        EXPECT_GT(rb->velocity().y, 0);
        // The kick is used: the next dog passes.
        auto* next = Release<DogHandler>("BigDog", {dogX, -2, 0}, 0, BottleType::Dog);
        gau->HitDog(*next);
        // With hasPower already false, HitDog must leave the second dog unlocked, so it can carry
        // on.
        EXPECT_FALSE(next->isLock());
        // Clearing the field keeps these dogs out of the next round. If the pool hands the same
        // bear back there, its kick must work again.
        for (InBottleObject* o :
             {static_cast<InBottleObject*>(gau), static_cast<InBottleObject*>(dog),
              static_cast<InBottleObject*>(next)})
            o->OnDespawn();
    }
}

TEST_F(AnimalRulesTest, RocketCatSmashesClockBottlesButNotPlainOnes) {
    Play(1);
    auto* rocket = Release<MeoTenluaHandler>("MeoTenLua", {0, -2, 0});
    ASSERT_TRUE(rocket);
    struct Case {
        const char* bottle;
        bool smashed;
    };
    for (const Case c : {Case{"bottleClock_Red", true}, Case{"bottlePhanThan_BR", false}}) {
        auto* bottle = ObjectPoolManager::InstanceView<BottleHanlder>(
            std::string("Game/Bottle/") + c.bottle, {0, -2, 0});
        ASSERT_TRUE(bottle) << c.bottle;
        auto* collider = bottle->gameObject().GetComponent<engine::Collider2D>();
        ASSERT_TRUE(collider) << c.bottle;
        // An emptied log ties the red message checked below to this bottle and not to the one
        // before.
        tw.log().Clear();
        rocket->onTrigger(collider);
        tw.Step();
        EXPECT_EQ(!bottle->gameObject().activeInHierarchy(), c.smashed) << c.bottle;
        // The message is expected for both bottles, so the plain one is shown to have been handled
        // and spared, not overlooked.
        EXPECT_TRUE(tw.log().Contains("<color=red>")) << c.bottle;
    }
}

TEST_F(AnimalRulesTest, RocketCatCirclesOnTheEnginesDrawsAndLeaves) {
    Play(1);
    auto* rocket = Release<MeoTenluaHandler>("MeoTenLua", {0, -2, 0});
    ASSERT_TRUE(rocket);
    // The game's own generator is left where it was, so its later seeded draws do not shift.
    const engine::RandomGenerator before = Utils::rand();
    rocket->StartMoveCircle();
    engine::RandomGenerator expected = before;
    // If StartMoveCircle had drawn from the game's generator, the two sequences would be out of
    // step here. The comparison itself uses up one draw of each.
    EXPECT_EQ(Utils::rand().Next(), expected.Next());
    tw.StepSeconds(4.1);
    EXPECT_FALSE(rocket->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace animaltest
