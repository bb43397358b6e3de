/*
 * Gives play tests a ready scene and a short way to start a level. SetUp fills the global level
 * table and creates the scene objects, Play passes a level number through the scene manager and
 * runs set-up and start, and rules() and Clock() then read the level's state. TearDown puts back
 * the global values that would otherwise leak into the next test.
 */
#pragma once
// A play scene in a test world: the scene manager's parameter, a main camera, the level
// controller, the player controller with its bottle container, and a small level table.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/ZQSceneManager.h"
#include "cmd/GameRegistration.h"
#include "data/ZQConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "play/ScoreManager.h"
#include "play/ZQPlayerController.h"

namespace playtest {

// level time live reward scorePass missions ... : 1 is a 60 s level, 3 a level of 3 lives.
inline const char* kLevels =
    "level\ttime\tlive\treward\tscorePass\tmissions\tmachines\tbottles\tbackground\teffects\t"
    "effectsRate\tamountDog\tpatterns\tmaxDog\tbossID\teffectPatterns\n"
    "1\t60\t0\t60\t150\tMeoXanh,5\t\tMeoXanh,4\t1\t\t0\t0\t\t0\t0\t\n"
    "2\t12\t0\t60\t150\t\t\tMeoXanh,4\t1\t\t0\t0\t\t0\t0\t\n"
    "3\t60\t3\t60\t150\t\t\tMeoXanh,4\t1\t\t0\t0\t\t0\t0\t\n";

class PlayFixture : public ::testing::Test {
  protected:
    // One frame at 60 a second, so stepping 0.3 s runs 18 frames.
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override {
        tavimor::RegisterAll();
        ZQConfigManager::configLevel = std::make_unique<ConfigLevel>();
        ZQConfigManager::configLevel->LoadFromString(kLevels);
        sceneManager = &engine::GameObject::Create("SceneManager").AddComponent<ZQSceneManager>();
        auto& camObject = engine::GameObject::Create("Main Camera");
        camObject.SetTag("MainCamera");
        // The camera stands back from z = 0, the plane on which the tests place bottles.
        camObject.transform().SetPosition({0, 0, -10});
        camera = &camObject.AddComponent<engine::Camera>();
        auto& player = engine::GameObject::Create("PlayerController");
        controller = &player.AddComponent<ZQPlayerController>();
        controller->bottleContainner =
            engine::Ref<engine::GameObject>(&engine::GameObject::Create("BottleContainer"));
        gpm = &engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    }
    void TearDown() override {
        ZQConfigManager::configLevel.reset();
        // Time scale is global, and a test that ends while paused would leave the next one
        // standing still.
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(0.02f);
    }

    // Set-up of `level`, then play starts.
    void Play(int level) {
        // Init reads the level from this parameter, so it must be set first, and StartGame needs
        // the level that Init has set up.
        sceneManager->param = engine::Value(level);
        gpm->Init();
        gpm->StartGame();
        gpm->OnActiveFingerEffect(true);
    }
    GameResultManager& rules() {
        // The result manager is missing until a level is set up. Throwing makes the test fail with
        // a message instead of following a null pointer.
        if (!gpm->resultManager) throw std::runtime_error("no level set up");
        return *gpm->resultManager;
    }
    float Clock() { return rules().timeRun; }

    // As a member the world exists before SetUp creates objects and lasts until after TearDown.
    // The pointers below do not own what they point to.
    engine::TestWorld tw;
    ZQSceneManager* sceneManager = nullptr;
    engine::Camera* camera = nullptr;
    ZQPlayerController* controller = nullptr;
    GamePlayManager* gpm = nullptr;
};

}  // namespace playtest
