// The play scene as a level starts: its machines fire and the bottles rise over the
// background, seen through the off-screen renderer.
#include "data/UserData.h"
#include <cstdlib>
#include <filesystem>

#include "app/ZQSceneManager.h"
#include "assets/PlaySceneBoot.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "play/BackgroundContainer.h"
#include "play/effects/ThrowEffect.h"
#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

TEST(PlaySceneLaunchTest, ALevelsMachinesFireIntoTheView) {
    engine::TestWorld world;
    auto window = world.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    assets_test::LoadPlayScene(world, 1);
    GamePlayManager* gpm = GamePlayManager::instance.get();
    ASSERT_TRUE(gpm);
    ASSERT_TRUE(gpm->machineController);
    // The test makes these two calls itself, the set-up first and then the end of the fade that
    // lets the level begin.
    gpm->Init();
    gpm->FadeFinish();
    // Covers the hold before the first pattern and leaves time for bottles to be fired and rise.
    world.StepSeconds(5.5);
    ASSERT_TRUE(gpm->bg);
    EXPECT_EQ(gpm->bg->transform().children().size(), 1u);
    int inView = 0;
    for (const BottleHanlder* b :
         ObjectPoolManager::Instance()->gameObject().GetComponentsInChildren<BottleHanlder>()) {
        const engine::Vector3 p = b->transform().position();
        // The bool adds 1 for a bottle in view and 0 for one outside it.
        inView += LaunchPhysics::InView(p.x, p.y);
    }
    EXPECT_GT(inView, 0);
    const auto img = engine::ScreenCapture::Capture(world.world());
    ASSERT_TRUE(img);
    // Pictures are written only when the variable names a folder; otherwise the run leaves no
    // files.
    if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
        img->SavePng(std::filesystem::path(dir) / "play_launch.png");

    // A frenzy shows its overlay over the field while its machines fire.
    ASSERT_TRUE(ThrowEffect::instance);
    ThrowEffect::instance->Throw(EffectID::Frenzy, 1);
    world.StepSeconds(2);
    const engine::GameObject* overlay = engine::GameObject::Find("FrenzyOverlay");
    // The pointer is read again 8 s later, so the overlay has to be switched off at the end, not
    // destroyed.
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->activeSelf());
    if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
        engine::ScreenCapture::Capture(world.world())
            ->SavePng(std::filesystem::path(dir) / "play_frenzy.png");
    EXPECT_TRUE(gpm->isRun);
    // Ten seconds after the throw the frenzy must be over, with the level still running.
    world.StepSeconds(8);
    EXPECT_TRUE(gpm->isRun);
    EXPECT_FALSE(overlay->activeSelf());
    // These tables are static and would reach the next test.
    ZQConfigManager::configMachine.reset();
    ZQConfigManager::configPattern.reset();
}

}  // namespace
}  // namespace machines_test
