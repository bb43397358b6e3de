// A frame of the play scene in play, drawn through a hidden window on SDL's off-screen
// driver: bottles in flight, one sliced by a swipe whose trail shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GlobalData.h"
#include "app/ZQSceneManager.h"
#include "cmd/GameRegistration.h"
#include "data/ObjectPoolManager.h"
#include "data/ZQConfigManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "play/GamePlayManager.h"
#include "play/ZQPlayerController.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/BottleObject.h"

namespace {

// tw is declared before window_, so the window is destroyed first and the world outlives it.
class PlayFrameTest : public ::testing::Test {
  protected:
    // A skip here leaves the test body out, but TearDown still runs, so the pool's cleanup must
    // also work when no scene was loaded.
    void SetUp() override {
        window_ = tw.OpenOffscreenWindow();
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        tavimor::RegisterAll();
        // The level table is static and outlives a test, so one left by an earlier test is dropped
        // before the scene starts.
        ZQConfigManager::configLevel.reset();
        auto& boot = engine::GameObject::Create("SceneManager");
        boot.AddComponent<GlobalData>();
        boot.AddComponent<ZQSceneManager>().param = engine::Value(1);
        engine::SceneManager::LoadSceneImmediate("Scene_ActionPhase");
        tw.Step(1);
    }
    void TearDown() override { ObjectPoolManager::RemoveCahce(); }

    // Takes a bottle from the pool and sends it off by hand, without a machine. Returns null when
    // the pool yields none, which the caller asserts on. Setup gives direction and power before
    // Play starts the bottle.
    BottleHanlder* Launch(const std::string& name, engine::Vector3 at, engine::Vector3 dir,
                          float power) {
        const std::string res = "Game/Bottle/" + name;
        auto* bottle = ObjectPoolManager::InstanceView<BottleHanlder>(res, at);
        if (!bottle) return nullptr;
        bottle->SetupData(BottleObject(res, nullptr));
        bottle->id = res;
        bottle->motionHandler->SetCurContent(nullptr);
        bottle->motionHandler->Setup(dir, power);
        bottle->Play();
        return bottle;
    }
    // Pointer events are injected in screen coordinates, so points of the field are projected
    // through the main camera first.
    engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    engine::TestWorld tw;
    std::unique_ptr<engine::WindowBackend> window_;
};

TEST_F(PlayFrameTest, ALevelInPlay) {
    ASSERT_TRUE(GamePlayManager::instance);
    GamePlayManager& gpm = *GamePlayManager::instance;
    gpm.Init();
    gpm.StartGame();
    gpm.OnActiveFingerEffect(true);
    ASSERT_TRUE(gpm.isRun);
    const char* kinds[] = {"bottleMeoXanh",     "bottleMeoDom", "bottleClock_Red",
                           "bottleLiquidBoom1", "bottleStar1",  "bottleMeoCu"};
    for (int i = 0; i < 6; ++i) {
        // Launch points run from -6 to 6 in steps of 2.4, and directions lean outward by 0.03 of
        // x, so the bottles spread instead of crossing. Powers repeat as 560, 585, 610, which
        // staggers their heights.
        const float x = -6.0f + 2.4f * static_cast<float>(i);
        ASSERT_NE(Launch(kinds[i], {x, -9, 0}, engine::Vector3{x * 0.03f, 1, 0}.normalized(),
                         560 + 25 * static_cast<float>(i % 3)),
                  nullptr);
    }
    tw.StepSeconds(2.0);  // the machines join in
    // A swipe across the middle of the field, caught while the finger is still down.
    auto& in = engine::InputSystem::Current();
    in.InjectPointerDown(Screen({-7, 2, 0}));
    tw.Step(1);
    // One frame per move makes a trail of short segments. The last move, i = 8, lands at (5,
    // -0.4), where the finger is later lifted.
    for (int i = 1; i <= 8; ++i) {
        in.InjectPointerMove(Screen({-7.0f + 1.5f * static_cast<float>(i), 2.0f - 0.3f * i, 0}));
        tw.Step(1);
    }
    const auto img = engine::ScreenCapture::Capture(tw.world());
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->SavePng(tw.dataDir() / "level_in_play.png"));
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    // This extra copy is a convenience: its result is not checked, so only the save into the data
    // directory can fail the test.
    if (std::filesystem::is_directory(build)) img->SavePng(build / "level_in_play.png");
    in.InjectPointerUp(Screen({5, -0.4f, 0}));
    tw.Step(1);
    EXPECT_TRUE(gpm.isRun);
}

}  // namespace
