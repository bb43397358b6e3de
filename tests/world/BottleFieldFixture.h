/*
 * Builds a small running play field before each test and gives the tests two helpers around the
 * bottle pool. SetUp registers the templates first, then creates the objects that the launches and
 * crashes rely on, and zeroes the score. Launch takes a bottle from the pool by its resource name
 * and sends it off; Parked looks in the pool under such a name to see whether it came back. The
 * raw pointers own nothing: their objects live in world.
 */
#pragma once
// A play field for bottle scene tests: every template registered, a main camera, the pool on
// the touch controller's bottle container, a running level controller with its result rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/EkAudioManager.h"
#include "cmd/GameRegistration.h"
#include "data/ObjectPoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "play/ZQPlayerController.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleMotionController.h"

class BottleFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        engine::GameObject::Create("Audio").AddComponent<EkAudioManager>();
        engine::GameObject& cam = engine::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(10);
        container = &engine::GameObject::Create("BottleContainer");
        container->AddComponent<ObjectPoolManager>();
        touch = &engine::GameObject::Create("Touch").AddComponent<ZQPlayerController>();
        touch->bottleContainner = container;
        gm = &engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
        gm->resultManager = std::make_unique<GameResultManager>();
        // A lives level: no level clock runs out under the tests.
        gm->resultManager->loseCondition = LoseCondition::Live;
        gm->resultManager->live = 99;
        gm->SetIsRunning(true);
        ScoreManager::Instance().Init();
        // The pool's cache is reached through static calls, so it is cleared both here and in
        // TearDown to keep one test's bottles from the next.
        ObjectPoolManager::RemoveCahce();
    }
    void TearDown() override { ObjectPoolManager::RemoveCahce(); }

    // What a machine's shot does: a pooled bottle, its record, its launch.
    BottleHanlder* Launch(const std::string& name, engine::Vector3 at = {0, -8, 0},
                          engine::Vector3 dir = {0, 1, 0}, float power = 750) {
        const std::string res = "Game/Bottle/" + name;
        auto* bottle = ObjectPoolManager::InstanceView<BottleHanlder>(res, at);
        if (!bottle) return nullptr;
        // The record goes in before the motion is set up, and Play comes last, once direction and
        // power are known. A power of 0 leaves the bottle without a push.
        bottle->SetupData(BottleObject(res, nullptr));
        bottle->id = res;
        bottle->motionHandler->SetCurContent(nullptr);
        bottle->motionHandler->Setup(dir, power);
        bottle->Play();
        return bottle;
    }

    // Counts instead of searching, so a bottle parked twice shows as 2. A name that has no pool
    // yet gives 0.
    static std::size_t Parked(const std::string& res, const engine::GameObject* go) {
        const auto& pools = ObjectPoolManager::debug();
        const auto it = pools.find(res);
        if (it == pools.end()) return 0;
        return static_cast<std::size_t>(std::count_if(
            it->second.begin(), it->second.end(),
            [go](const engine::Ref<engine::GameObject>& r) { return r.get() == go; }));
    }

    engine::TestWorld world;
    engine::GameObject* container = nullptr;
    ZQPlayerController* touch = nullptr;
    GamePlayManager* gm = nullptr;
};
