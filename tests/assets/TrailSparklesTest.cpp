// The finger trail's sparkles in the play scene: left at the particle system's defaults they
// were white balls wider than the trail that drifted across the field for seconds after
// each swipe.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ZQScenes.h"
#include "cmd/GameRegistration.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "play/ZQPlayerController.h"

#include "TestSettings.h"

namespace {

TEST(TrailSparkles, AreFinerThanTheTrailAndGoneSoonAfterTheFingerLifts) {
    tavimor::RegisterAll();
    engine::TestWorld world;
    assets_test::UseDeploymentSettings();
    engine::SceneManager::LoadSceneImmediate(std::string(ZQScenes::MainMenu));
    world.Step();
    engine::SceneManager::LoadSceneImmediate(std::string(ZQScenes::MainGame));
    world.Step();
    auto* player = engine::FindObjectOfType<ZQPlayerController>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->trail);
    engine::TrailRenderer& trail = *player->trail;
    auto* sparkles = trail.gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(sparkles, nullptr);

    trail.gameObject().SetActive(true);
    EXPECT_EQ(sparkles->particleCount(), 0) << "sparkles before any finger";
    sparkles->Play();  // as a finger going down does
    world.StepSeconds(0.5);
    ASSERT_GT(sparkles->particleCount(), 0);
    float largest = 0;
    for (const engine::Particle& p : sparkles->particles())
        largest = std::max(largest, p.size);
    EXPECT_LE(largest, trail.startWidth);
    sparkles->Stop();  // as the finger lifting does
    world.StepSeconds(0.5);
    EXPECT_EQ(sparkles->particleCount(), 0);
    engine::CredentialStore::Reset();
}

}  // namespace
