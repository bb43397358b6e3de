/*
 * Puts timed effects into a small running level and checks what each run changes, how long it
 * lasts and what is put back when it ends or is interrupted. Level extends Field with a level
 * controller, player and effect registry. A typical test sets an effect's duration and strength
 * with Init, starts it with Throw, steps the world and then reads the time scale, the bottles or
 * the dogs. The time scale and the dog list are global state, so Level resets both when it goes.
 */
#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "assets/scenes/PlayFieldFloor.h"
#include "play/LevelPlayLinks.h"
#include "play/effects/EffectKinds.h"
#include "play/effects/FrenzyEffect.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/EffectContainer.h"
#include "tests/play/machines/MachineFixture.h"
#include "world/animals/DogHandler.h"

namespace machines_test {
namespace {

// A running level: the controller with its rules, the player controller's bottle container
// (the pool), the level's machines and the effect registry of the play scene.
struct Level : Field {
    // The order matters: the effect container is built on the machines, and the registry on the
    // container. The one step lets the new components wake before a test throws anything, and the
    // time scale is set last so that each test starts from 1.
    Level() {
        gpm = &engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
        gpm->isRun = true;
        gpm->resultManager = std::make_unique<GameResultManager>();
        gpm->levelConfig = &record;
        gpm->machineController = machines;
        auto& player = engine::GameObject::Create("Player").AddComponent<ZQPlayerController>();
        player.bottleContainner = &pool->gameObject();
        effects = &assets::scenes::AddEffectContainer(*machines);
        registry = &assets::scenes::AddThrowEffect(*effects, {});
        tw.Step();
        engine::Time::SetTimeScale(1);
    }
    ~Level() {
        // record is a member of Level and is destroyed before the base Field, so the controller
        // has to drop its address first.
        gpm->levelConfig = nullptr;
        engine::Time::SetTimeScale(1);
        DogHandler::dogList.clear();
    }
    template <typename T>
    T& Kind(EffectID id) const {
        // T must be the class registered under id. A mismatch makes the cast null, and the result
        // is dereferenced at once.
        return *dynamic_cast<T*>(registry->GetEffect(id));
    }
    // Seconds stepped until the effect's run is over.
    double RunOut(EffectID id, double limit = 60) {
        // Counts 1/60 s for each step while the effect has a run. It gives 0 if nothing is
        // running, and about limit if the run never ends, so a stuck effect fails the caller's
        // comparison instead of hanging the test.
        const Effect* e = registry->GetEffect(id);
        double t = 0;
        while (e->HasRun() && t < limit) {
            tw.Step();
            t += 1.0 / 60;
        }
        return t;
    }
    // Takes a bottle from the pool by its prefab path, then sets kind and usefulness by hand,
    // because no machine fired it. The static body keeps it from falling while seconds are
    // stepped.
    BottleHanlder& FieldBottle(BottleType kind, eUseful useful) {
        const std::string path = "Game/Bottle/" + BottlePrefabName::GetBottle(kind);
        auto* b = ObjectPoolManager::InstanceView<BottleHanlder>(path, {0, -5, 0});
        b->useFul = useful;
        b->bottleType = kind;
        if (b->rb) b->rb->SetBodyType(engine::RigidbodyType2D::Static);
        return *b;
    }

    ConfigLevelRecord record;
    GamePlayManager* gpm = nullptr;
    EffectContainer* effects = nullptr;
    ThrowEffect* registry = nullptr;
};

TEST(TimedEffectsTest, RunsCountRealTimeOnlyWhilePlayRuns) {
    Level f;
    auto& speed = f.Kind<BuffSpeedEffect>(EffectID::BuffSpeed);
    speed.Init(5, 2);
    // Before the first throw there is no routine, so the handle is invalid.
    EXPECT_FALSE(speed.Run().valid());
    f.registry->Throw(EffectID::BuffSpeed);
    const engine::RoutineHandle run = speed.Run();
    EXPECT_TRUE(run.IsRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    f.tw.StepSeconds(2);
    f.gpm->isRun = false;  // a pause
    f.tw.StepSeconds(10);
    const float held = speed.Duration();
    // Two stepped seconds count as 2 although the time scale is 2, so the run measures unscaled
    // time.
    EXPECT_NEAR(held, 2, 0.05);
    f.gpm->isRun = true;
    f.gpm->isTutorial = true;  // a tutorial pause holds it too
    f.tw.StepSeconds(3);
    EXPECT_FLOAT_EQ(speed.Duration(), held);
    f.gpm->isTutorial = false;
    // Of the 5 s, 2 were used before the pause. The 10 s of pause and 3 s of tutorial cost
    // nothing, which leaves 3.
    EXPECT_NEAR(f.RunOut(EffectID::BuffSpeed), 3, 0.05);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(speed.Duration(), 0);
    // A finished run keeps its handle. Whether the effect is still active shows in IsRunning, not
    // in whether the handle is valid.
    EXPECT_EQ(speed.Run().id(), run.id());
    EXPECT_FALSE(speed.Run().IsRunning());
}

TEST(TimedEffectsTest, FreezeStopsTheLevelClockSlowsTimeAndIsRefusedOffScaleOne) {
    Level f;
    f.Kind<FrozenEffect>(EffectID::FrozenClock).Init(5, 0.5f);
    f.Kind<BuffSpeedEffect>(EffectID::BuffSpeed).Init(3, 2);
    f.registry->Throw(EffectID::BuffSpeed);
    f.registry->Throw(EffectID::FrozenClock);  // refused: the time scale is 2
    EXPECT_FALSE(f.registry->GetEffect(EffectID::FrozenClock)->HasRun());
    f.RunOut(EffectID::BuffSpeed);
    // With the speed run over the scale is 1 again, so the same throw is now accepted.
    f.registry->Throw(EffectID::FrozenClock);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(f.gpm->resultManager->IsStopped(ClockStop::FrozenClock));
    // The freeze lasts 5 real seconds. Counted in time slowed to 0.5 it would take 10.
    EXPECT_NEAR(f.RunOut(EffectID::FrozenClock), 5, 0.05);
    EXPECT_FALSE(f.gpm->resultManager->IsStopped(ClockStop::FrozenClock));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(TimedEffectsTest, AnInterruptPutsBackWhatTheRunChanged) {
    Level f;
    f.Kind<FrozenEffect>(EffectID::FrozenClock).Init(5, 0.5f);
    f.registry->Throw(EffectID::FrozenClock);
    f.tw.StepSeconds(1);
    // None names no effect, yet the frozen run ends. The speed run further down is ended by its
    // own id.
    f.registry->Interup(EffectID::None);  // a bomb
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(f.gpm->resultManager->IsStopped(ClockStop::FrozenClock));
    EXPECT_EQ(f.registry->GetEffect(EffectID::FrozenClock)->Duration(), 0);

    f.Kind<BuffSpeedEffect>(EffectID::BuffSpeed).Init(5, 1.5f);
    f.registry->Throw(EffectID::BuffSpeed);
    f.tw.StepSeconds(1);
    f.registry->Interup(EffectID::BuffSpeed);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // A later pause then saves 1, not the effect's speed.
    f.gpm->Pause(false);
    // Pause stores the current scale, so a speed left behind by the interrupt would show here as
    // 1.5.
    EXPECT_FLOAT_EQ(f.gpm->timeScaleSave, 1);
}

TEST(TimedEffectsTest, ScalingGrowsOrShrinksCatsAndRestores) {
    Level f;
    auto& scaling = f.Kind<ScalingEffect>(EffectID::ScalingBottle);
    scaling.Init(4, 1.5f);
    // The change of size takes 1 s, so the steps of 1.1 s below end just after it is complete.
    scaling.DurationScaling = 1;
    BottleHanlder& cat = f.FieldBottle(BottleType::MeoXanh, eUseful::Useful);
    BottleHanlder& bomb = f.FieldBottle(BottleType::Bomb, eUseful::Harmful);
    const float bombScale = bomb.transform().localScale().x;
    f.registry->Throw(EffectID::ScalingBottle, eUseful::Useful);
    f.tw.StepSeconds(1.1);
    // The cat rests at 0.8 and grows by the factor: 0.8 * 1.5 = 1.2. The harmful bomb is not
    // touched.
    EXPECT_NEAR(cat.transform().localScale().x, 1.2f, 1e-3);
    EXPECT_FLOAT_EQ(bomb.transform().localScale().x, bombScale);
    f.RunOut(EffectID::ScalingBottle);
    // Going back to 0.8 is a movement of its own that begins when the run ends, so it needs
    // another 1.1 s.
    f.tw.StepSeconds(1.1);
    EXPECT_NEAR(cat.transform().localScale().x, 0.8f, 1e-3);

    f.registry->Throw(EffectID::ScalingBottle);  // no parameter: harmful
    f.tw.StepSeconds(0.6);
    // The harmful form divides by the same factor: 0.8 / 1.5 is about 0.533.
    EXPECT_NEAR(cat.transform().localScale().x, 0.8f / 1.5f, 1e-3);
    f.registry->Interup(EffectID::None);
    f.tw.StepSeconds(1.1);
    EXPECT_NEAR(cat.transform().localScale().x, 0.8f, 1e-3);
}

TEST(TimedEffectsTest, ThrownDogsComeOnceAtTheEndOfTheLastThrow) {
    // Templates are registered by path, so the dog is added only if the path has none yet.
    if (!engine::Resources::HasTemplate("Game/InBottleObject/BigDog"))
        engine::Resources::RegisterTemplate(
            "Game/InBottleObject/BigDog",
            [](engine::GameObject& root) { root.AddComponent<DogHandler>(); });
    Level f;
    assets::AddPlayFieldFloor();  // thrown dogs land and stay on the field
    // An amount of 2.9 gives two dogs per throw: the fraction is dropped, not rounded.
    f.Kind<ThrowDogEffect>(EffectID::ThrowDog).Init(10, 2.9f);
    f.registry->Throw(EffectID::ThrowDog);
    f.tw.StepSeconds(3);
    // The second throw comes at 3 s and starts the 10 s again. The dogs are therefore due at 13 s:
    // none at 12.9, two at 13.1.
    f.registry->Throw(EffectID::ThrowDog);
    f.tw.StepSeconds(9.9);
    EXPECT_EQ(LevelPlayLinks::DogsOnField(), 0);
    f.tw.StepSeconds(0.2);
    EXPECT_EQ(LevelPlayLinks::DogsOnField(), 2);
    // Long enough for a second batch to show, if each throw had brought its own dogs.
    f.tw.StepSeconds(12);
    EXPECT_EQ(LevelPlayLinks::DogsOnField(), 2);
}

TEST(TimedEffectsTest, LightningCrashesTheHarmlessBottles) {
    Level f;
    BottleHanlder& cat = f.FieldBottle(BottleType::MeoXanh, eUseful::Useful);
    BottleHanlder& bomb = f.FieldBottle(BottleType::Bomb, eUseful::Harmful);
    // Count is static and may hold strikes from earlier tests.
    LighttingEffect::Count = 0;
    f.registry->Throw(EffectID::Lighning);
    f.tw.Step(2);
    EXPECT_EQ(LighttingEffect::Count, 1);
    EXPECT_FALSE(cat.gameObject().activeInHierarchy());
    EXPECT_TRUE(bomb.gameObject().activeInHierarchy());
    EXPECT_LT(f.RunOut(EffectID::Lighning), 0.6);
}

TEST(TimedEffectsTest, CatsFiredDuringScalingComeOutScaledAndStickyTurnsSpaceTheirHolds) {
    tavimor::RegisterAll();  // the table records' fields, before the tables are read
    Field::Machines(
        "1\t0\t0\t5\t5\t0.2\t3\t3\t0\t800\t800\t0\t-15."
        "5\tfalse\tMeoXanh\tfalse\ttrue\tfalse\t\t0\t0\n");
    Field::Patterns("1\tOne\t1\t0\n");
    Level f;
    auto& scaling = f.Kind<ScalingEffect>(EffectID::ScalingBottle);
    scaling.Init(20, 1.5f);
    // Thrown before the machines start, so the bottles are created in the middle of the run. Its
    // 20 s outlast the 2.6 s stepped below.
    f.registry->Throw(EffectID::ScalingBottle, eUseful::Useful);
    f.tw.Step();
    f.machines->InitBottles({BottleData{}});
    f.machines->InitPatterns({{1}});
    f.machines->StartAllMachine();
    f.tw.StepSeconds(2.6);  // the hold, then a turn of three 0.2 s apart
    ASSERT_EQ(f.machines->patterns.size(), 1u);
    ASSERT_EQ(f.Machine(0, 0)->shotCount, 3);
    const auto bottles = f.Bottles();
    ASSERT_EQ(bottles.size(), 3u);
    std::vector<float> holds;
    for (const BottleHanlder* b : bottles) {
        // New bottles come out at the full 0.8 * 1.5 = 1.2 at once, without growing into it.
        EXPECT_NEAR(b->transform().localScale().x, 1.2f, 1e-4);
        EXPECT_TRUE(b->isSticky);
        holds.push_back(b->TimeToStartSticky);
    }
    // Sorting makes the check independent of the order in which Bottles lists them. The three
    // holds are then 0, 1 and 2 times the 0.2 s between shots.
    std::sort(holds.begin(), holds.end());
    EXPECT_NEAR(holds[0], 0.0f, 1e-5);
    EXPECT_NEAR(holds[1], 0.2f, 1e-5);
    EXPECT_NEAR(holds[2], 0.4f, 1e-5);
}

}  // namespace
}  // namespace machines_test
