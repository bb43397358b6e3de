// The play scene with bottles in flight, one of them just crashed: the frame a player sees.
#include "data/UserData.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/PlaySceneBoot.h"
#include "cmd/GameRegistration.h"
#include "data/ObjectPoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "play/GamePlayManager.h"
#include "play/CameraRotationShake.h"
#include "play/GameResultManager.h"
#include "play/machines/LaunchPhysics.h"
#include "play/machines/MachineHandler.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleMotionController.h"
#include "world/effects/CameraEffect.h"
#include "world/inbottle/FogHandler.h"

namespace {

// Bottles are launched into the real play scene, and the result is judged by their positions, the
// reports they cause or the captured pixels. A bottle comes from the pool and is then prepared in
// a fixed order: `SetupData`, `SetCurContent`, the motion's `Setup`, and `Play`; a crash is forced
// with `OnHit`. The tests that capture a frame skip themselves when no off-screen window can be
// opened. Each test that runs through resets the credential store at its end.
TEST(PlayFieldFrameTest, BottlesFlyOverTheFloorAndCrashVisibly) {
    engine::TestWorld world;
    auto window = world.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    assets_test::LoadPlayScene(world);
    ASSERT_NE(engine::GameObject::Find("PrepareFloor"), nullptr);
    ASSERT_NE(engine::GameObject::Find("Floor"), nullptr);
    ASSERT_NE(engine::GameObject::Find("StickyArea"), nullptr);

    const char* kinds[] = {"bottleMeoXanh", "bottleLiquidBoom1", "bottleStar2",
                           "bottleMeoGau",  "bottleClock_Red",   "bottleDog3"};
    // Half a unit below the visible area, so the bottles enter the view by flying.
    const float bottom = LaunchPhysics::kViewBottom - 0.5f;
    std::vector<BottleHanlder*> flying;
    for (int i = 0; i < 6; ++i) {
        const std::string res = std::string("Game/Bottle/") + kinds[i];
        // Spreads the six over -4.5, -2.7, -0.9, 0.9, 2.7 and 4.5.
        const float x = -4.5f + 1.8f * static_cast<float>(i);
        auto* b = ObjectPoolManager::InstanceView<BottleHanlder>(res, {x, bottom, 0});
        ASSERT_NE(b, nullptr) << kinds[i];
        b->SetupData(BottleObject(res, nullptr));
        b->motionHandler->SetCurContent(nullptr);
        // Each a little stronger than the last, leaning in toward the middle.
        b->motionHandler->Setup({-x * 0.015f, 1, 0}, 900 + 60.0f * static_cast<float>(i % 3));
        b->Play();
        flying.push_back(b);
    }
    world.StepSeconds(0.9);
    // Hit 0.1 s before the capture, so the crash is still fresh in the picture.
    flying[3]->OnHit(engine::Vector2{1, 0});
    world.StepSeconds(0.1);
    const auto img = engine::ScreenCapture::Capture(world.world());
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->SavePng(world.dataDir() / "play_field.png"));
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    if (std::filesystem::is_directory(build)) img->SavePng(build / "play_field.png");
    for (int i = 0; i < 6; ++i) {
        // The crashed bottle is no longer in flight, so its position says nothing about the
        // launch.
        if (i == 3) continue;
        EXPECT_TRUE(
            LaunchPhysics::InView(flying[static_cast<std::size_t>(i)]->transform().position().x,
                                  flying[static_cast<std::size_t>(i)]->transform().position().y))
            << kinds[i];
    }
    engine::CredentialStore::Reset();
}

}  // namespace

namespace {

// In the level's own scene a cat bottle that leaves the play area is reported at the screen's
// edge (50 pixels in); other kinds leave without a report.
TEST(PlayFieldSkipTest, CatBottlesLeavingTheSidesAreReportedAtTheEdge) {
    // No window is opened: the reports and the life count are enough here.
    engine::TestWorld world;
    assets_test::LoadPlayScene(world);
    GamePlayManager* gm = GamePlayManager::instance.get();
    ASSERT_NE(gm, nullptr);
    // A new result manager gives known numbers to count from, with lives as the losing condition
    // and 5 of them.
    gm->resultManager = std::make_unique<GameResultManager>();
    gm->resultManager->loseCondition = LoseCondition::Live;
    gm->resultManager->live = 5;
    gm->SetIsRunning(true);
    std::vector<engine::Vector3> reported;
    gm->resultManager->skipBottlePos = [&](engine::Vector3 p) { reported.push_back(p); };

    struct Shot {
        const char* bottle;
        float x, dirX;
    };
    // Each shot starts 9.5 out and flies further outward: one cat to the left, one to the right,
    // and a dog to the right as the counterexample.
    for (const Shot s : {Shot{"bottleMeoXanh", -9.5f, -1}, Shot{"bottleMeoCu", 9.5f, 1},
                         Shot{"bottleDog1", 9.5f, 1}}) {
        const std::string res = std::string("Game/Bottle/") + s.bottle;
        auto* b = ObjectPoolManager::InstanceView<BottleHanlder>(res, {s.x, -4, 0});
        ASSERT_NE(b, nullptr);
        b->SetupData(BottleObject(res, nullptr));
        b->motionHandler->SetCurContent(nullptr);
        b->motionHandler->Setup({s.dirX, 0.2f, 0}, 300);
        b->Play();
    }
    world.StepSeconds(1.0);
    // Two reports for three bottles, the left one first. The size is asserted before the entries
    // are read.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported[0].x, 50);
    EXPECT_FLOAT_EQ(reported[1].x, static_cast<float>(engine::Screen::width()) - 50);
    // Each reported cat costs a life, 5 - 2 = 3; the dog costs none.
    EXPECT_EQ(gm->resultManager->live, 3);
    engine::CredentialStore::Reset();
}

}  // namespace

namespace {

// Level 13, where the ice kind first comes: its fog bottle clouds the field, then a bomb's
// crash shakes the camera, which comes back exactly where it stood.
TEST(PlayFieldFrameTest, FogCloudsTheFieldAndABombShakesTheCamera) {
    engine::TestWorld world;
    auto window = world.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    GamePlayManager* gm = assets_test::LoadPlayScene(world, 13);
    ASSERT_NE(gm, nullptr);
    // `Init` and then `FadeFinish` bring the game to its running state, which is asserted after
    // the two seconds.
    gm->Init();
    gm->FadeFinish();
    world.StepSeconds(2);  // the machines' first bottles in the air
    ASSERT_TRUE(gm->IsRunning());
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    // A failed `ASSERT` in here leaves only this lambda; the test itself goes on.
    auto save = [&](const char* name) {
        const auto img = engine::ScreenCapture::Capture(world.world());
        ASSERT_TRUE(img);
        EXPECT_TRUE(img->SavePng(world.dataDir() / name));
        if (std::filesystem::is_directory(build)) img->SavePng(build / name);
    };
    auto launch = [](const char* name, engine::Vector3 at) {
        const std::string res = std::string("Game/Bottle/") + name;
        auto* b = ObjectPoolManager::InstanceView<BottleHanlder>(res, at);
        b->SetupData(BottleObject(res, nullptr));
        b->motionHandler->SetCurContent(nullptr);
        // A force of 0: the bottle is only needed at its place, where the caller hits it at once.
        b->motionHandler->Setup({0, 1, 0}, 0);
        b->Play();
        return b;
    };
    launch("bottleIce5", {1, -1, 0})->OnHit(engine::Vector2{1, 0});
    // The fog must be there as soon as the hit returns, without a step in between.
    ASSERT_TRUE(FogHandler::curFog);
    world.StepSeconds(0.5);
    save("play_fog.png");

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Taken after the fog and just before the bomb, so the distance measured below is the bomb's
    // shake alone.
    const engine::Vector3 base = cam->transform().position();
    launch("bottleLiquidBoom1", {-1, -6, 0})->OnHit(engine::Vector2{1, 0});
    world.StepSeconds(0.1);
    EXPECT_GT((cam->transform().position() - base).magnitude(), 0.1f);
    save("play_shake.png");
    world.StepSeconds(1);
    // Compared without a tolerance: the shake has to put the starting position back, not leave a
    // remainder of its offsets.
    EXPECT_EQ(cam->transform().position(), base);
    engine::CredentialStore::Reset();
}

}  // namespace

namespace {

// Level 20 has machines close beyond both sides and below the field. Bombs on eight frames
// in a row and the time-up turn together: the field covers the whole view all along (no pixel
// of the camera's clear colour), and no part of a machine comes into sight (the frame is the
// same with every machine's pictures switched off).
TEST(PlayFieldFrameTest, StackedShakesShowNothingBeyondTheField) {
    engine::TestWorld world;
    auto window = world.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    GamePlayManager* gm = assets_test::LoadPlayScene(world, 20);
    ASSERT_NE(gm, nullptr);
    gm->Init();
    gm->FadeFinish();
    world.StepSeconds(2);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto* shake = cam->GetComponent<CameraEffect>();
    ASSERT_NE(shake, nullptr);
    // Magenta marks whatever the field leaves open; `uncovered` counts exactly this colour.
    cam->SetBackgroundColor(engine::Color(1, 0, 1, 1));
    std::vector<engine::Renderer*> machineParts;
    for (MachineHandler* m : world.world().FindObjectsOfType<MachineHandler>())
        for (engine::Renderer* r : m->GetComponentsInChildren<engine::Renderer>())
            machineParts.push_back(r);
    // With no parts collected, both pictures below would be equal whatever the machines did.
    ASSERT_GE(machineParts.size(), 10u);
    // Walks the RGBA bytes four at a time and leaves alpha out of the comparison.
    auto uncovered = [](const engine::CapturedImage& img) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4)
            n += img.rgba[i] == 255 && img.rgba[i + 1] == 0 && img.rgba[i + 2] == 255;
        return n;
    };
    auto showMachines = [&](bool on) {
        for (engine::Renderer* r : machineParts)
            if (r) r->SetEnabled(on);
    };
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    // The time-up turn, as the level controller starts it.
    CameraRotationShake::Start(cam->transform(), GamePlayManager::kZoomDuration, 1.0f, 10, 90.0f,
                               true);
    float furthest = 0;
    const engine::Vector3 base = cam->transform().position();
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // One more shake on each of the first `kMaxLayers` frames, so they overlap; after that
        // they run out.
        if (frame < CameraEffect::kMaxLayers) shake->Shake(1, 0.15f);
        world.Step();
        furthest = std::max(furthest, (cam->transform().position() - base).magnitude());
        // Odd frames still move the camera and count for `furthest`, but only the 20 even ones are
        // captured.
        if (frame % 2) continue;
        const auto seen = engine::ScreenCapture::Capture(world.world());
        // The world isn't stepped between the two captures, so a difference can only come from the
        // machines. They are switched on again before the checks, ready for the next frame.
        showMachines(false);
        const auto without = engine::ScreenCapture::Capture(world.world());
        showMachines(true);
        ASSERT_TRUE(seen && without);
        EXPECT_EQ(uncovered(*seen), 0);
        EXPECT_TRUE(seen->rgba == without->rgba);
        // Has to be an even number, as odd frames never get this far.
        if (frame == 10 && std::filesystem::is_directory(build))
            seen->SavePng(build / "play_stacked_shakes.png");
    }
    // The lower bound proves that the camera really moved, without which the picture checks would
    // mean little; the upper one holds the stacked shakes to one and a half times `kMaxOffset`.
    EXPECT_GT(furthest, 0.2f);
    EXPECT_LE(furthest, CameraEffect::kMaxOffset * 1.5f);
    engine::CredentialStore::Reset();
}

}  // namespace
