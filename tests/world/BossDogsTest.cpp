// On a boss level the boss throws dogs at the start, and every dog that leaves the field
// throws the dogs again: a wave comes the throw's time after the last dog left, never sooner
// and never twice. Measured over a minute of play.
#include <map>
#include <vector>

#include "assets/scenes/MachineSceneObjects.h"
#include "data/ConfigBoss.h"
#include "play/effects/EffectKinds.h"
#include "play/effects/ThrowEffect.h"
#include "tests/world/AnimalFixture.h"
#include "world/boss/ImABoss.h"

namespace animaltest {
namespace {

using BossDogsTest = AnimalFixture;

TEST_F(BossDogsTest, ThrownDogsComeOneWaveAThrowAfterTheLastDogLeft) {
    constexpr float kThrowTime = 4;
    constexpr int kAmount = 2;
    Play(1);
    ConfigLevelRecord bossLevel = *gpm->levelConfig;
    bossLevel.bossID = 1;
    gpm->levelConfig = &bossLevel;
    MachineContainer& machines = assets::scenes::AddMachineContainer();
    ThrowEffect& registry =
        assets::scenes::AddThrowEffect(assets::scenes::AddEffectContainer(machines), {});
    tw.Step();
    dynamic_cast<ThrowDogEffect*>(registry.GetEffect(EffectID::ThrowDog))
        ->Init(kThrowTime, static_cast<float>(kAmount));

    ConfigBossRecord boss;
    boss.ID = 1;
    boss.name = "ImABoss";
    boss.effects = "ThrowDog;FrozenClock";
    // No timed throw in the minute: a frozen clock would slow the scaled time measured here.
    boss.timeWaitNext = 120;
    auto& bar = engine::GameObject::Create("Boss").AddComponent<ImABoss>();
    const double start = engine::Time::timeAsDouble();
    bar.Init(boss, 1000);

    // Each dog is scared off once it has walked a little, so it leaves the field.
    std::map<DogHandler*, bool> inPlay;
    std::map<DogHandler*, double> since;
    std::vector<std::vector<double>> waves;  // arrival times, grouped by frame
    std::vector<double> departures;
    while (engine::Time::timeAsDouble() - start < 60) {
        tw.Step(1, kDt);
        const double now = engine::Time::timeAsDouble();
        for (DogHandler* dog : engine::FindObjectsOfType<DogHandler>(true)) {
            const bool on = dog->InPlay();
            if (on && !inPlay[dog]) {
                if (waves.empty() || waves.back().front() != now) waves.push_back({});
                waves.back().push_back(now);
                since[dog] = now;
            }
            if (!on && inPlay[dog]) departures.push_back(now);
            if (on && !dog->isScare && !dog->falling && now - since[dog] > 0.5)
                dog->OnScare(false, eAnimationTrigger::Stand);
            inPlay[dog] = on;
        }
    }
    ASSERT_GE(waves.size(), 3u);
    const double frame = kDt * 1.5;
    EXPECT_NEAR(waves.front().front() - start, kThrowTime, frame);
    for (std::size_t w = 0; w < waves.size(); ++w) {
        EXPECT_EQ(waves[w].size(), static_cast<std::size_t>(kAmount)) << "wave " << w;
        if (w == 0) continue;
        double lastLeft = 0;
        for (double d : departures)
            if (d < waves[w].front()) lastLeft = d;
        EXPECT_NEAR(waves[w].front() - lastLeft, kThrowTime, frame) << "wave " << w;
    }
}

}  // namespace
}  // namespace animaltest
