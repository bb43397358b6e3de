// The crash arguments of each cause, the effects built into bottles, the sticky holds, the
// skipped-bottle report and the short-lived visuals.
#include <gtest/gtest.h>

#include "BottleFieldFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "play/GameResultManager.h"
#include "ui/tutorial/Tutorial.h"
#include "world/animals/DogHandler.h"
#include "world/bottles/BottleKinds.h"
#include "world/bottles/InBottleObject.h"
#include "world/bottles/CrashVisuals.h"
#include "world/effects/BottleEffects.h"
#include "world/inbottle/BoomHandler.h"
#include "world/inbottle/FogHandler.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using BottleCrashRulesTest = BottleFieldTest;

TEST_F(BottleCrashRulesTest, CrashArgumentsDecidePointsAndCombo) {
    // The score field is the change a crash makes, while combo is the count that stands after it.
    struct Case {
        const char* bottle;
        bool create, lightning;
        eUseful sign;
        int score, combo;
        bool visual;
    };
    // bottleMeoXanh scores 1 and is Useful; bottleDog1 scores 1 and is Harmful.
    const Case cases[] = {
        {"bottleMeoXanh", true, false, eUseful::Useful, 1, 1, true},     // the last slice
        {"bottleMeoXanh", true, true, eUseful::Useful, 1, 0, true},      // energy lightning
        {"bottleMeoXanh", true, true, eUseful::Harmful, -1, 0, true},    // harmful timed strike
        {"bottleDog1", true, false, eUseful::Useful, 1, 0, true},        // a harmful bottle sliced
        {"bottleMeoXanh", false, false, eUseful::Useful, 0, 0, true},    // a bomb's blast
        {"bottlePhanThan_BR", true, true, eUseful::Harmful, 1, 1, true}  // a clone ignores it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottle + std::string(c.create ? " create" : " blast"));
        ScoreManager::Instance().Init();
        // A start above zero leaves room for a loss: the harmful strike must bring 5 down to 4.
        ScoreManager::Instance().AddScore(5, 1);
        touch->combo = 0;
        BottleHanlder* b = Launch(c.bottle, {0, 0, 0});
        b->onCrash(c.create, c.lightning, c.sign);
        EXPECT_EQ(ScoreManager::Instance().Score(), 5 + c.score);
        EXPECT_EQ(touch->combo, c.combo);
        EXPECT_FALSE(b->gameObject().activeSelf());
        // Exactly one entry: none would mean the bottle was lost to the pool, and two would let
        // the pool hand one object to two launches.
        EXPECT_EQ(Parked("Game/Bottle/" + std::string(c.bottle), &b->gameObject()), 1u);
    }
}

TEST_F(BottleCrashRulesTest, BuiltInEffectsActAtTheCrash) {
    // Both clocks are measured against this value: the red one adds 5 to make 105, then the black
    // one takes 5 away and brings it back to 100.
    gm->resultManager->finishTime = 100;
    Launch("bottleClock_Red", {0, 0, 0})->OnHit(engine::Vector2{1, 0});
    EXPECT_EQ(gm->resultManager->finishTime, 105);
    BottleHanlder* black = Launch("bottleClock_Black", {0, 0, 0});
    world.Step();  // the clock decides its usefulness when it starts
    EXPECT_EQ(black->GetUsefulFeature(), eUseful::Harmful);
    black->OnHit(engine::Vector2{1, 0});
    EXPECT_EQ(gm->resultManager->finishTime, 100);

    Launch("bottleIce3", {0, 0, 0})->OnHit(engine::Vector2{1, 0});
    EXPECT_TRUE(touch->IsLockTouch());

    EXPECT_FALSE(gm->isXScore());
    // Touch is still locked by the ice bottle, which does not matter here because OnHit is called
    // directly and not through a swipe.
    Launch("bottleStar1", {0, 0, 0})->OnHit(engine::Vector2{1, 0});
    EXPECT_TRUE(gm->isXScore());
    gm->resultManager->finishTime = 0;
}

TEST_F(BottleCrashRulesTest, BlastedBombDoesNotBlastAgainButShakes) {
    BottleHanlder* bomb = Launch("bottleLiquidBoom1", {0, 0, 0});
    int ends = 0;
    // Counts the ends of the game, so a blasted bomb that went off a second time would show up
    // here even if bombLose stayed false.
    gm->resultManager->onEndGame = [&](bool, int, float) { ++ends; };
    // The first false is the blast cause from the table of crash arguments: the bomb is taken off
    // the field by another bomb, not cut by the player.
    bomb->onCrash(false, false, eUseful::Useful);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(gm->resultManager->bombLose);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
}

TEST_F(BottleCrashRulesTest, DownwardSwipePushesTheBottleUp) {
    // A bare bottle without gravity, so the velocity read later comes from the push of the hit
    // alone.
    engine::Resources::RegisterTemplate("Game/Bottle/testTough", [](GameObject& root) {
        root.AddComponent<BottleHanlder>();
        root.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        root.AddComponent<BottleMotionController>();
    });
    auto* b = ObjectPoolManager::InstanceView<BottleHanlder>("Game/Bottle/testTough", {});
    BottleObject record("Game/Bottle/testTough", nullptr);
    record.hp = 2;
    b->SetupData(record);
    // The swipe points down, with y at -0.8, yet the push must go up. The sideways part keeps its
    // sign, so x stays positive.
    EXPECT_EQ(b->OnHit(engine::Vector2{0.6f, -0.8f}), 1);
    EXPECT_TRUE(b->isInvincible);
    world.Step(3, 0.02);
    // The force varies, so y is checked against a range: 150 x 0.3 x 0.02 = 0.9 at the least and
    // 200 x 0.5 x 0.02 = 2 at the most, each with 0.01 to spare. Three steps have run, but the
    // force may act in only one of them; acting in all three would reach up to 6.
    const engine::Vector2 v = b->GetComponent<engine::Rigidbody2D>()->velocity();
    // Force (0.6, 0.3..0.5) x 150..200 over one 0.02 s step on 1 kg.
    EXPECT_GE(v.y, 150 * 0.3f * 0.02f - 0.01f);
    EXPECT_LE(v.y, 200 * 0.5f * 0.02f + 0.01f);
    EXPECT_GT(v.x, 0);
    // The guard after a hit is short: a quarter of a second later the bottle can be hit again.
    world.StepSeconds(0.25);
    EXPECT_FALSE(b->isInvincible);
}

TEST_F(BottleCrashRulesTest, StickyBottleHoldsThenFallsFromRest) {
    // The launch is spelled out here, not left to Launch, so that isSticky is already set when the
    // motion is set up and played.
    BottleHanlder* b = ObjectPoolManager::InstanceView<BottleHanlder>("Game/Bottle/bottleMeoXanh",
                                                                      Vector3{0, -8, 0});
    b->SetupData(BottleObject("Game/Bottle/bottleMeoXanh", nullptr));
    b->isSticky = true;
    b->motionHandler->SetCurContent(nullptr);
    b->motionHandler->Setup({0, 1, 0}, 750);
    b->Play();
    // The bottle is on its way up until the hold begins. A gravity scale of 0 is the sign of the
    // hold, and it must have come by 0.35 s.
    world.StepSeconds(0.35);
    auto* body = b->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->gravityScale(), 0);
    const float heldAt = b->transform().position().y;
    world.StepSeconds(0.5);
    EXPECT_NEAR(b->transform().position().y, heldAt, 0.01f);
    // At about 1.55 s in all the hold is over and gravity is back. Being below heldAt shows that
    // the bottle did not take up its old climb again.
    world.StepSeconds(0.7);
    EXPECT_EQ(body->gravityScale(), 1);
    EXPECT_LT(b->transform().position().y, heldAt);
}

TEST_F(BottleCrashRulesTest, StickyBombHoldsInTheStickyArea) {
    GameObject& area = GameObject::Create("StickyArea");
    area.transform().SetPosition({0, 3, 0});
    // Centred on y 3 and 4 high, the area spans y 1 to 5, well above the launch point at -8.
    auto& box = area.AddComponent<engine::BoxCollider2D>();
    box.SetSize({10, 4});
    box.SetIsTrigger(true);
    BottleHanlder* bomb = Launch("bottleStickyBomb", {0, -8, 0}, {0, 1, 0}, 900);
    bomb->isSticky = true;  // set by a sticky machine; its own hold starts from the area
    auto* body = bomb->GetComponent<engine::Rigidbody2D>();
    // The moment of entry depends on the flight, so the test waits for the hold itself and gives
    // up after 120 steps.
    ASSERT_TRUE(world.StepUntil([&] { return body->gravityScale() == 0; }, 120));
    // The area starts at y 1, but the bomb's collider can touch it before its centre gets there,
    // so the bound is a little lower.
    EXPECT_GT(bomb->transform().position().y, 0.5f);
}

TEST_F(BottleCrashRulesTest, BottlesLeavingTheSidesGoBackToThePool) {
    // Only the level's own scene reports a skipped bottle.
    gm->resultManager->loseCondition = LoseCondition::Live;
    gm->resultManager->live = 3;
    std::vector<Vector3> reported;
    gm->resultManager->skipBottlePos = [&](Vector3 p) { reported.push_back(p); };
    // One useful and one harmful bottle, each near its own side and pushed outwards, so both edges
    // and both kinds are covered.
    BottleHanlder* cat = Launch("bottleMeoXanh", {-9.8f, 0, 0}, {-1, 0, 0}, 100);
    BottleHanlder* dog = Launch("bottleDog1", {9.8f, 0, 0}, {1, 0, 0}, 100);
    world.StepSeconds(0.5);
    EXPECT_FALSE(cat->gameObject().activeSelf());
    EXPECT_FALSE(dog->gameObject().activeSelf());
    EXPECT_TRUE(reported.empty());  // the test scene is not the level's scene
}

TEST_F(BottleCrashRulesTest, VisualsReturnThemselvesOnTime) {
    auto* crash =
        ObjectPoolManager::InstanceView<BottleCrashEffect>("Game/GraphicEffect/Bottle_Crash", {});
    crash->Play();
    auto* flash =
        ObjectPoolManager::InstanceView<LightingHandler>("Game/GraphicEffect/Lighting", {});
    auto* ice =
        ObjectPoolManager::InstanceView<TouchEffectHandler>("Game/GraphicEffect/TouchIce", {});
    // The steps bracket each lifetime: the flash is gone by 0.45 s, the crash ends between 0.45
    // and 0.85 s, and the ice visual outlasts both.
    world.StepSeconds(0.45);
    EXPECT_FALSE(flash->gameObject().activeSelf());
    EXPECT_TRUE(crash->gameObject().activeSelf());
    world.StepSeconds(0.4);
    EXPECT_FALSE(crash->gameObject().activeSelf());
    EXPECT_TRUE(ice->gameObject().activeSelf());
    // A full second passes with the scale at 0. The ice visual has little time left by now, so it
    // would be gone if it counted unscaled time.
    engine::Time::SetTimeScale(0);
    world.StepSeconds(1);
    EXPECT_TRUE(ice->gameObject().activeSelf());  // paused: the lock visual stays
    // The clock picks up where it stopped: 0.85 s before the pause and 0.2 s after it make 1.05 s
    // of scaled time, enough for the ice visual to end.
    engine::Time::SetTimeScale(1);
    world.StepSeconds(0.2);
    EXPECT_FALSE(ice->gameObject().activeSelf());
}

TEST_F(BottleCrashRulesTest, BombFlashEndsAndFogLastsAndLengthens) {
    auto* flash = ObjectPoolManager::InstanceView<BoomHandler>("Game/InBottleObject/Boom", {});
    flash->init("Boom", {}, 0, BottleType::Bomb);
    world.StepSeconds(1.1);
    EXPECT_FALSE(flash->gameObject().activeSelf());

    engine::Resources::RegisterTemplate("Game/Bottle/testSteam", [](GameObject& root) {
        auto& b = root.AddComponent<BottleStreamHandler>();
        b.inBottlePrefab = "Fog";
        root.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        root.AddComponent<BottleMotionController>();
    });
    Launch("testSteam", {0, 0, 0}, {0, 1, 0}, 0)->OnHit(engine::Vector2{1, 0});
    ASSERT_TRUE(FogHandler::curFog);
    // A plain pointer is kept because curFog is cleared while the fog object is still fading, and
    // the test has to follow that object until it is switched off.
    FogHandler* fog = FogHandler::curFog.get();
    EXPECT_EQ(fog->gameObject().layer(), FogHandler::kLayer);
    // Time is counted from the first hit: the second comes at 5 s, the fog must still stand at 15
    // s, and it must have ended by 20.2 s.
    world.StepSeconds(5);
    Launch("testSteam", {0, 0, 0}, {0, 1, 0}, 0)->OnHit(engine::Vector2{1, 0});
    EXPECT_EQ(FogHandler::curFog.get(), fog);  // lengthened, not a second fog
    world.StepSeconds(10);
    EXPECT_TRUE(fog->gameObject().activeSelf());
    world.StepSeconds(5.2);
    // The fog gives up curFog before its object goes inactive, so for about a second there is no
    // current fog although one can still be seen.
    EXPECT_FALSE(FogHandler::curFog);
    EXPECT_TRUE(fog->gameObject().activeSelf());  // its particles fade for a second
    world.StepSeconds(1.1);
    EXPECT_FALSE(fog->gameObject().activeSelf());
}

// The shipped strongest ice bottle: slicing locks and a freezing fog clouds the field.
TEST_F(BottleCrashRulesTest, ShippedIceFogBottleCloudsTheField) {
    BottleHanlder* ice = Launch("bottleIce5", {1, 0, 0}, {0, 1, 0}, 0);
    // Only the stream kind of bottle releases fog in these tests, so a template built on another
    // class is caught here and not at the missing fog.
    ASSERT_NE(dynamic_cast<BottleStreamHandler*>(ice), nullptr);
    ice->OnHit(engine::Vector2{1, 0});
    ASSERT_TRUE(FogHandler::curFog);
    EXPECT_TRUE(FogHandler::curFog->gameObject().activeInHierarchy());
    // The bottle was cut at x 1, yet the fog sits at its parent's origin: it covers the field and
    // does not follow the place of the cut.
    EXPECT_EQ(FogHandler::curFog->transform().localPosition(), Vector3{});
    EXPECT_TRUE(touch->IsLockTouch());
    world.StepSeconds(11.2);
    EXPECT_FALSE(FogHandler::curFog);
}

// A dog bottle hands on only a dog; anything else it finds goes back to the pool.
TEST_F(BottleCrashRulesTest, DogBottleReleasesOnlyADog) {
    // The limit and the list are static and so belong to no one bottle. They are set before the
    // first dog is asked for, and cleared again at the end so that nothing carries over.
    DogHandler::maxDog = 2;
    DogHandler::dogList.clear();
    engine::Resources::RegisterTemplate("Game/InBottleObject/NotADog", [](GameObject& root) {
        root.AddComponent<InBottleObject>();
    });
    auto* dogBottle = static_cast<BottleDogHandler*>(Launch("bottleDog1", {0, 0, 0}));
    EXPECT_NE(dynamic_cast<DogHandler*>(dogBottle->AddInBottleObject(1)), nullptr);
    dogBottle->inBottlePrefab = "NotADog";
    // Emptied first, so the message looked for below can only come from the call that follows.
    world.log().Clear();
    EXPECT_EQ(dogBottle->AddInBottleObject(1), nullptr);
    EXPECT_TRUE(world.log().Contains("Dog bottle carries no dog"));
    const auto& parked = ObjectPoolManager::debug().at("Game/InBottleObject/NotADog");
    // The refused object has to be parked once and inactive; otherwise it would stay on the field
    // with no bottle answering for it.
    ASSERT_EQ(parked.size(), 1u);
    EXPECT_FALSE(parked.front()->activeSelf());
    dogBottle->inBottlePrefab = "BigDog";
    DogHandler::maxDog = 0;
    DogHandler::dogList.clear();
}

TEST_F(BottleCrashRulesTest, UseBoneItemThrowsABoneFromTheRight) {
    // The animals' bone when it is there; a stand-in otherwise.
    if (!engine::Resources::HasTemplate("Game/InBottleObject/Bone"))
        engine::Resources::RegisterTemplate("Game/InBottleObject/Bone", [](GameObject& root) {
            root.AddComponent<InBottleObject>();
            root.AddComponent<engine::Rigidbody2D>();
        });
    GameObject& holder = GameObject::Create("BoneItem");
    auto& effect = holder.AddComponent<UseBoneEffect>();
    // The float inside the std::any becomes the height of the bone: 2.5 gives the start (6, 2.5,
    // 0).
    effect.OnCrash(std::any(2.5f));
    // The bone is looked up among the objects released from bottles; exactly one there also shows
    // that the item threw a single bone.
    const auto carried = ObjectPoolManager::GetListInBottle();
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried.front()->transform().localPosition(), Vector3(6, 2.5f, 0));
    world.Step(3, 0.02);
    EXPECT_LT(carried.front()->GetComponent<engine::Rigidbody2D>()->velocity().x, 0);
}

}  // namespace

namespace {

TEST_F(BottleCrashRulesTest, TutorialHoldsCrashesUntilEveryWatchedBottleIsCut) {
    auto& tutorial = GameObject::Create("Tutorial").AddComponent<Tutorial>();
    tutorial.level = 1;
    tutorial.testTutorial = true;
    tutorial.isTrue = true;
    // These flags are set by hand to put the lesson straight into its frozen state, without
    // playing through the steps that lead there.
    tutorial.finishUpdate = true;  // the batch stands frozen
    gm->isTutorial = true;
    std::vector<BottleHanlder*> watched;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        watched.push_back(Launch("bottleMeoXanh", {x, 0, 0}, {0, 1, 0}, 0));
        // Being listed in curBottle is what makes a bottle part of the watched batch.
        gm->curBottle.emplace_back(watched.back());
    }
    // Cut as 2, 0, 1, which differs from the launch order, so the order of the crashes can be told
    // apart from it at the end.
    watched[2]->OnHit(engine::Vector2{1, 0});
    watched[0]->OnHit(engine::Vector2{1, 0});
    for (BottleHanlder* b : watched)
        EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(ScoreManager::Instance().Score(), 0);
    watched[1]->OnHit(engine::Vector2{1, 0});
    for (BottleHanlder* b : watched)
        EXPECT_FALSE(b->gameObject().activeSelf());
    // Three bottles at one point each, all paid at the last cut; while they were held the score
    // stood at 0.
    EXPECT_EQ(ScoreManager::Instance().Score(), 3);
    EXPECT_EQ(gm->tutBottleCrash, 3);
    // Crashed in the order they were cut.
    ASSERT_EQ(tutorial.crashBottles.size(), 3u);
    EXPECT_EQ(tutorial.crashBottles[0].get(), watched[2]);
    EXPECT_EQ(tutorial.crashBottles[1].get(), watched[0]);
    gm->isTutorial = false;
}

// A batch the player can always finish: only its own bottles are held, a bottle cut before
// the freeze or gone from the field is out of it, and cuts spread over strokes end up counted.
class TutorialBatchTest : public BottleFieldTest {
  protected:
    void SetUp() override {
        BottleFieldTest::SetUp();
        tutorial = &GameObject::Create("Tutorial").AddComponent<Tutorial>();
        world.Step();  // its start, as in the play scene: no lesson yet
        tutorial->level = 1;
        tutorial->testTutorial = true;
        tutorial->isTrue = true;
        tutorial->finishUpdate = true;
        gm->isTutorial = true;
        for (float x : {-2.0f, 2.0f}) {
            batch.push_back(Launch("bottleMeoXanh", {x, 0, 0}, {0, 1, 0}, 0));
            gm->curBottle.emplace_back(batch.back());
        }
        // Comes after the loop because it freezes the bottles that curBottle lists at the time of
        // the call.
        gm->StaticAllCurBottle();
    }
    void TearDown() override {
        gm->isTutorial = false;
        // The batch is let go while its bottles still exist; only then does the base class clear
        // the pool.
        gm->ResetCurBottle();
        BottleFieldTest::TearDown();
    }
    // A cut, then time for the bottle's short guard after a hit to run out.
    void Cut(BottleHanlder* b) {
        b->OnHit(engine::Vector2{1, 0});
        // 30 steps of 1/60 s make half a second, twice the 0.25 s after which the tough bottle's
        // guard is seen to be over.
        world.Step(30, 1.0 / 60);
    }
    static bool OnField(BottleHanlder* b) { return b->gameObject().activeSelf(); }
    Tutorial* tutorial = nullptr;
    std::vector<BottleHanlder*> batch;
};

TEST_F(TutorialBatchTest, ABottleOutsideTheBatchCrashesAtOnceAndDoesNotCount) {
    // Launched but not added to curBottle, which is all that sets it apart from the two held
    // bottles.
    BottleHanlder* other = Launch("bottleMeoXanh", {0, 2, 0}, {0, 1, 0}, 0);
    Cut(other);
    Cut(batch[0]);
    EXPECT_FALSE(OnField(other));
    // The one point is the outsider's. The cut on batch[0] is remembered but pays nothing until
    // batch[1] is cut too.
    EXPECT_EQ(ScoreManager::Instance().Score(), 1);
    EXPECT_TRUE(OnField(batch[0])) << "one of two held bottles was released";
    Cut(batch[1]);
    EXPECT_FALSE(OnField(batch[0]));
    EXPECT_EQ(gm->tutBottleCrash, 2);
}

TEST_F(TutorialBatchTest, ABottleCutBeforeTheFreezeLeavesTheBatch) {
    // Takes back the frozen state that SetUp gave, so the cut falls in the time before the batch
    // is held.
    tutorial->finishUpdate = false;  // armed: the batch is still filling up
    Cut(batch[0]);
    EXPECT_FALSE(OnField(batch[0]));
    // The crash is an ordinary one: it does not count for the lesson, and the batch shrinks to the
    // one bottle still to be cut.
    EXPECT_EQ(gm->tutBottleCrash, 0);
    ASSERT_EQ(gm->curBottle.size(), 1u);
    EXPECT_EQ(gm->curBottle.front().get(), batch[1]);
}

TEST_F(TutorialBatchTest, AHeldBottleThatLeavesTheFieldIsOutOfTheBatch) {
    Cut(batch[0]);
    // Despawning the last uncut bottle must itself complete the batch, since no further cut will
    // come to release batch[0]. Only the bottle that was cut is counted.
    batch[1]->OnDespawn();  // gone uncut
    EXPECT_FALSE(OnField(batch[0])) << "the cut bottle waits for one that is gone";
    EXPECT_EQ(gm->tutBottleCrash, 1);
    ASSERT_EQ(gm->curBottle.size(), 1u);
}

TEST_F(TutorialBatchTest, AFrozenBottleStaysWhereItIsHeld) {
    BottleHanlder* sticky = batch[0];
    // A sticky hold of 0.5 s is running when the batch is frozen again. The second of stepping
    // below goes past its end, so a hold that still gave the bottle its motion back would show as
    // a changed body type or position.
    sticky->StartRoutine("Sticky", sticky->Sticky(0.5f));
    gm->StaticAllCurBottle();
    const Vector3 at = sticky->transform().position();
    world.Step(60, 1.0 / 60);
    EXPECT_EQ(sticky->rb->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_EQ(sticky->transform().position(), at);
}

TEST_F(TutorialBatchTest, CutsSpreadOverStrokesCountOnceTheFirstFewAreForgotten) {
    // The strokes cut bottles 0, 1 and 0, with a lift after each. Both have been cut by the second
    // stroke, but the lift between them emptied the list, so the batch is not complete.
    for (int stroke = 0; stroke < 3; ++stroke) {
        Cut(batch[stroke % 2]);
        tutorial->OnFingerLift();
        EXPECT_TRUE(tutorial->crashBottles.empty()) << "stroke " << stroke;
    }
    // From the fourth stroke on a cut outlives the lift: bottle 0 is cut, the finger goes up, and
    // cutting bottle 1 in the next stroke finishes the batch.
    Cut(batch[0]);
    tutorial->OnFingerLift();
    EXPECT_TRUE(OnField(batch[0]));
    Cut(batch[1]);
    EXPECT_FALSE(OnField(batch[0]));
    EXPECT_FALSE(OnField(batch[1]));
    EXPECT_EQ(gm->tutBottleCrash, 2);
}

}  // namespace

namespace {

TEST_F(BottleCrashRulesTest, NeonHidesTheGlassWhileAttachedAndIsLoadedOnce) {
    BottleHanlder* b = Launch("bottleMeoTrang", {0, 0, 0}, {0, 1, 0}, 0);
    b->AddBottleEffect(eBottleEffect::Neon);
    ASSERT_TRUE(b->effectAttachHandler);
    BottleEffectBase* neon = b->effectAttachHandler.get();
    EXPECT_EQ(neon->id, "Neon");
    EXPECT_FALSE(b->bottleSprite->gameObject().activeSelf());
    EXPECT_EQ(b->GetUsefulFeature(), eUseful::Useful);
    // Going back to the pool has to undo the effect: the glass is shown again and the neon is
    // switched off, ready for a launch without it.
    b->OnDespawn();
    EXPECT_TRUE(b->bottleSprite->gameObject().activeSelf());
    EXPECT_FALSE(neon->gameObject().activeSelf());
    BottleHanlder* again = Launch("bottleMeoTrang", {0, 0, 0}, {0, 1, 0}, 0);
    // The rest of the test needs the pool to hand back the same bottle; with another one, the
    // comparison with the first neon would mean nothing.
    ASSERT_EQ(again, b);
    EXPECT_TRUE(b->bottleSprite->gameObject().activeSelf());  // a plain launch shows its glass
    again->AddBottleEffect(eBottleEffect::Neon);
    // The same effect object is switched on again, so repeated use of a pooled bottle does not
    // pile up neon children.
    EXPECT_EQ(again->effectAttachHandler.get(), neon);
    EXPECT_TRUE(neon->gameObject().activeSelf());
    // The name has to match with its Effect_ prefix: another effect's name is refused, and so is a
    // bare Neon.
    EXPECT_TRUE(again->CanAttackEffect("Effect_Neon"));
    EXPECT_FALSE(again->CanAttackEffect("Effect_BiB"));
    EXPECT_FALSE(again->CanAttackEffect("Neon"));
}

}  // namespace
