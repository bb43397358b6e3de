// The boss bar against the score: its fills, the thresholds it throws and the timed throws of
// the boss, with the effects of the registry recorded instead of run.
#include <utility>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "play/PlayFixture.h"
#include "play/effects/Effect.h"
#include "play/effects/ThrowEffect.h"
#include "world/boss/ImABoss.h"

namespace {

using Throws = std::vector<std::pair<EffectID, EffectParam>>;

// An effect that only notes that it was thrown, and with what.
class NotedEffect : public Effect {
  public:
    Throws* log = nullptr;
    void StartEffect(EffectParam param) override { log->emplace_back(effectID, param); }
};

class BossBarTest : public playtest::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        auto& registryObject = engine::GameObject::Create("ThrowEffect");
        auto& registry = registryObject.AddComponent<ThrowEffect>();
        for (const auto& entry : engine::EnumEntries<EffectID>()) {
            if (entry.value == 0) continue;
            auto& e = registryObject.AddComponent<NotedEffect>();
            e.effectID = static_cast<EffectID>(entry.value);
            e.log = &throws;
            registry.effects.emplace_back(&e);
        }
        Play(1);
        auto& bar = engine::GameObject::Create("BossBar");
        boss = &bar.AddComponent<ImABoss>();
        boss->healthbar = engine::Ref<engine::Image>(
            &engine::GameObject::Create("Health").AddComponent<engine::Image>());
        boss->imgPower = engine::Ref<engine::Image>(
            &engine::GameObject::Create("Power").AddComponent<engine::Image>());
    }

    void Arm(const char* effects, std::vector<PowerDictionary> power, int health = 1000,
             float wait = 5) {
        ConfigBossRecord record;
        record.ID = 1;
        record.name = "ImABoss";
        record.effects = effects;
        record.timeWaitNext = wait;
        boss->power = std::move(power);
        boss->Init(record, health);
    }
    // Sets the score to `s` through the score keeper, as play does.
    void ScoreTo(int s) {
        ScoreManager::Instance().AddScore(s - ScoreManager::Instance().Score(), 1);
    }
    float HealthFill() const { return boss->healthbar->fillAmount; }
    float PowerFill() const { return boss->imgPower->fillAmount; }

    Throws throws;
    ImABoss* boss = nullptr;
};

constexpr EffectParam kHarmful = eUseful::Harmful;

TEST_F(BossBarTest, HealthFallsWithTheScoreAndStopsAtTheTarget) {
    Arm("ThrowDog;FrozenClock", {});
    const std::pair<int, float> cases[] = {{0, 0.7f}, {500, 0.35f}, {1000, 0}, {1500, 0}};
    for (auto [score, fill] : cases) {
        ScoreTo(score);
        EXPECT_NEAR(HealthFill(), fill, 1e-5f) << score;
    }
    // Below zero the bar stays full and the power bar does not fall back.
    Arm("ThrowDog;FrozenClock", {{EffectID::BuffSpeed, 0.4f}});
    ScoreTo(300);
    const float power = PowerFill();
    EXPECT_NEAR(power, 0.5f, 1e-5f);
    ScoreTo(-200);
    EXPECT_NEAR(HealthFill(), 0.7f, 1e-5f);
    EXPECT_NEAR(PowerFill(), power, 1e-5f);
}

TEST_F(BossBarTest, ThresholdsFireInListOrderOncePerLevelAndAgainAfterAReplay) {
    const std::vector<PowerDictionary> down = {{EffectID::ScalingBottle, 0.7f},
                                               {EffectID::BuffSpeed, 0.4f}};
    Arm("ThrowDog;FrozenClock;Frenzy;BuffSpeed", down);
    throws.clear();
    ScoreTo(350);
    EXPECT_EQ(throws, (Throws{{EffectID::ScalingBottle, kHarmful}}));
    EXPECT_EQ(PowerFill(), 0);
    EXPECT_EQ(boss->indexPower, 1);
    ScoreTo(500);
    ScoreTo(700);
    ScoreTo(900);
    EXPECT_EQ(throws,
              (Throws{{EffectID::ScalingBottle, kHarmful}, {EffectID::BuffSpeed, kHarmful}}));
    EXPECT_EQ(boss->indexEffect, 2);

    // A replay arms the bar anew: one jump passes both thresholds again, in order.
    Arm("ThrowDog;FrozenClock", down);
    throws.clear();
    ScoreTo(0);
    ScoreTo(700);
    EXPECT_EQ(throws,
              (Throws{{EffectID::ScalingBottle, kHarmful}, {EffectID::BuffSpeed, kHarmful}}));
    EXPECT_EQ(boss->indexEffect, 1);  // two steps, clamped to the last effect
}

TEST_F(BossBarTest, AThresholdListedLowFirstIsPassedForGood) {
    Arm("FrozenClock", {{EffectID::BuffSpeed, 0.4f}, {EffectID::ScalingBottle, 0.7f}});
    ScoreTo(350);
    ScoreTo(900);
    EXPECT_EQ(throws, (Throws{{EffectID::ScalingBottle, kHarmful}}));
    // A key of exactly 1 fires on the first change, with no progress shown.
    Arm("FrozenClock", {{EffectID::Frenzy, 1}});
    throws.clear();
    ScoreTo(910);
    EXPECT_EQ(throws, (Throws{{EffectID::Frenzy, kHarmful}}));
}

TEST_F(BossBarTest, TheBossThrowsOnRunningTimeAndShowsItsBurst) {
    engine::Resources::RegisterTemplate("Test/BossBurst", [](engine::GameObject& root) {
        auto& ps = root.AddComponent<engine::ParticleSystem>();
        ps.main().playOnAwake = false;
        ps.main().startLifetime = 5;
        ps.emission().rateOverTime = 0;
    });
    engine::GameObject* prototype = engine::Resources::Load("Test/BossBurst");
    ASSERT_NE(prototype, nullptr);
    boss->Skills = {{engine::Ref<engine::GameObject>(prototype), EffectID::FrozenClock},
                    {engine::Ref<engine::GameObject>(prototype), EffectID::ThrowDog}};
    Arm("ThrowDog;FrozenClock", {});
    // The opening throw: the dogs at once, with no parameter, and a burst of 10 on the bar.
    EXPECT_EQ(throws, (Throws{{EffectID::ThrowDog, std::monostate{}}}));
    ASSERT_EQ(boss->transform().childCount(), 1);
    EXPECT_EQ(
        boss->transform().GetChild(0)->GetComponent<engine::ParticleSystem>()->particleCount(),
        ImABoss::kBurstCount);
    throws.clear();

    tw.StepSeconds(4.9, kDt);
    EXPECT_TRUE(throws.empty());
    // A pause holds the boss's clock, and the time scale does not stretch it.
    gpm->Pause(true);
    tw.StepSeconds(10, kDt);
    EXPECT_TRUE(throws.empty());
    gpm->EndPause();
    // So does a lesson's pause, which leaves the running flag set.
    gpm->TutorialPause();
    ASSERT_TRUE(gpm->IsRunning());
    tw.StepSeconds(10, kDt);
    EXPECT_TRUE(throws.empty());
    gpm->EndTutorial();
    engine::Time::SetTimeScale(0.25f);
    tw.StepSeconds(0.3, kDt);
    EXPECT_EQ(throws, (Throws{{EffectID::FrozenClock, kHarmful}}));
    // The timed burst goes 2 s later; the opening one stays its 20 s.
    EXPECT_EQ(boss->transform().childCount(), 2);
    engine::Time::SetTimeScale(1);
    tw.StepSeconds(2.1, kDt);
    EXPECT_EQ(boss->transform().childCount(), 1);
    tw.StepSeconds(3, kDt);
    EXPECT_EQ(throws.size(), 2u);
    EXPECT_EQ(throws.back().first, EffectID::FrozenClock);
}

TEST_F(BossBarTest, TimedThrowsWrapPastTheDogsAndNeedTwoEffects) {
    Arm("FrozenClock;ThrowDog", {{EffectID::Frenzy, 0.9f}});
    ScoreTo(200);  // one threshold: the index moves on to the dogs
    throws.clear();
    tw.StepSeconds(5.1, kDt);
    EXPECT_EQ(throws, (Throws{{EffectID::FrozenClock, kHarmful}}));

    Arm("FrozenClock", {});
    throws.clear();
    tw.StepSeconds(12, kDt);
    EXPECT_TRUE(throws.empty());
}

TEST_F(BossBarTest, ArmingTwiceListensOnceAndADestroyedBarListensNoMore) {
    Arm("FrozenClock;BuffSpeed", {{EffectID::Frenzy, 0.9f}, {EffectID::BuffSpeed, 0.85f}});
    Arm("FrozenClock;BuffSpeed", {{EffectID::Frenzy, 0.9f}, {EffectID::BuffSpeed, 0.85f}});
    throws.clear();
    ScoreTo(120);
    EXPECT_EQ(throws, (Throws{{EffectID::Frenzy, kHarmful}}));
    boss->gameObject().world().DestroyImmediate(boss->gameObject());
    ScoreTo(200);
    EXPECT_EQ(throws.size(), 1u);
}

}  // namespace
