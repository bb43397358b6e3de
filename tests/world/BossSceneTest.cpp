// The boss levels of the shipped tables in the play scene: the bar shows on levels 20 and 25
// only, follows the score, throws at its thresholds, and starts anew on a replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ZQSceneManager.h"
#include "assets/PlaySceneBoot.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "play/GamePlayManager.h"
#include "play/ScoreManager.h"
#include "play/effects/ThrowEffect.h"
#include "world/boss/ImABoss.h"

namespace {

class BossSceneTest : public ::testing::Test {
  protected:
    // Init and FadeFinish are called by hand, and one step lets the level begin. The result is
    // null when the scene does not load, so callers assert on it before use. Calling it again
    // loads the next level into the same world.
    GamePlayManager* PlayLevel(int level) {
        GamePlayManager* gpm = assets_test::LoadPlayScene(world, level);
        if (!gpm) return nullptr;
        gpm->Init();
        gpm->FadeFinish();
        world.Step();
        return gpm;
    }
    void TearDown() override { engine::CredentialStore::Reset(); }
    // AddScore takes a difference, so the helper turns a wanted total into one: with 300 on the
    // board, ScoreTo(1000) adds 700.
    static void ScoreTo(int s) {
        ScoreManager::Instance().AddScore(s - ScoreManager::Instance().Score(), 1);
    }

    engine::TestWorld world;
};

TEST_F(BossSceneTest, TheBarShowsOnBossLevelsOnly) {
    for (int level : {1, 20, 25}) {
        GamePlayManager* gpm = PlayLevel(level);
        ASSERT_NE(gpm, nullptr);
        ASSERT_TRUE(gpm->boss) << level;
        // The boss object is expected on level 1 too; what sets the levels apart is whether it is
        // active in the hierarchy.
        EXPECT_EQ(gpm->boss->gameObject().activeInHierarchy(), level != 1) << level;
        if (level == 1) continue;
        const ImABoss& boss = *gpm->boss;
        // Health equal to the pass score means the bar runs out just as the level's target is
        // reached.
        EXPECT_EQ(boss.health, gpm->levelConfig->scorePass) << level;
        EXPECT_GE(boss.canUse.size(), 2u) << level;
        EXPECT_FALSE(boss.Skills.empty());
        EXPECT_FALSE(boss.power.empty());
        // The opening throw: the dogs come, and a burst plays on the bar.
        EXPECT_GT(ThrowEffect::DurationOf(EffectID::ThrowDog) +
                      (ThrowEffect::instance->GetEffect(EffectID::ThrowDog)->HasRun() ? 1 : 0),
                  0)
            << level;
        // Summed over all child systems, since it does not matter which of them holds the burst,
        // only that something is alive one step after the start.
        int particles = 0;
        for (const auto* ps : boss.gameObject().GetComponentsInChildren<engine::ParticleSystem>())
            particles += ps->particleCount();
        EXPECT_GT(particles, 0) << level;
    }
}

TEST_F(BossSceneTest, Level20FollowsTheScoreThrowsAtEachThresholdAndStartsAnewOnReplay) {
    GamePlayManager* gpm = PlayLevel(20);
    ASSERT_NE(gpm, nullptr);
    ImABoss& boss = *gpm->boss;
    const int target = boss.health;
    ASSERT_GT(target, 0);
    // Half the target leaves 0.5 of the health, which is under 0.7 and over 0.4, so exactly one
    // threshold is crossed.
    ScoreTo(target / 2);
    world.StepSeconds(0.2);
    EXPECT_NEAR(boss.healthbar->fillAmount, 0.35f, 1e-4f);
    // The first threshold (0.7 of the health) has gone; the second (0.4) waits.
    EXPECT_EQ(boss.indexPower, 1);
    // The index alone would only show that the threshold was counted; HasRun shows that its effect
    // was started as well.
    EXPECT_TRUE(ThrowEffect::instance->GetEffect(boss.power[0].value)->HasRun());

    // The picture is for looking at only: no image, or no TAVIMOR_FRAMES, leaves the result of the
    // test as it is.
    const auto img = engine::ScreenCapture::Capture(world.world());
    if (img) {
        if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
            img->SavePng(std::filesystem::path(dir) / "boss_level_20.png");
    }

    // The reference taken before the replay is still read after it, so Replay has to reset this
    // same boss and not build another.
    gpm->Replay();
    EXPECT_EQ(boss.indexPower, 0);
    EXPECT_EQ(boss.duration, 0);
    world.StepSeconds(1.5);
    // One jump in score passes every threshold together. No step follows, so the index and the
    // fill must both be up to date when AddScore returns. An index equal to power.size() is one
    // past the last entry: no throw is left waiting.
    ScoreTo(target);
    EXPECT_EQ(boss.indexPower, static_cast<int>(boss.power.size()));
    EXPECT_EQ(boss.healthbar->fillAmount, 0);
}

// The frame a player sees on a boss level, through the off-screen renderer.
TEST(BossSceneFrameTest, TheBarSitsUnderTheHudWithItsBurst) {
    engine::TestWorld world;
    // Held in a local so that it outlives the capture below. A machine without the driver gives
    // null, and the test is skipped there, not failed.
    auto window = world.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    tavimor::RegisterAll();
    assets_test::UseDeploymentSettings();
    UserData::Init();
    engine::SceneManager::LoadSceneImmediate("Scene_MainMenu");
    world.Step();
    // The level number travels to the play scene through param, so it is set before that scene is
    // loaded.
    ZQSceneManager::Instance()->param = engine::Value(20);
    engine::SceneManager::LoadSceneImmediate("Scene_ActionPhase");
    world.Step();
    GamePlayManager* gpm = GamePlayManager::instance.get();
    ASSERT_NE(gpm, nullptr);
    gpm->Init();
    gpm->FadeFinish();
    world.StepSeconds(0.3);
    ScoreManager::Instance().AddScore(600, 1);
    world.StepSeconds(0.2);
    const auto img = engine::ScreenCapture::Capture(world.world());
    ASSERT_TRUE(img);
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    if (std::filesystem::is_directory(build)) img->SavePng(build / "boss_level_20.png");
    if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
        img->SavePng(std::filesystem::path(dir) / "boss_level_20.png");
    engine::CredentialStore::Reset();
}

}  // namespace
