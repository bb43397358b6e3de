#pragma once
// The play scene as a player reaches it: the game registered with test deployment settings,
// a fresh player record, the main menu, then "Scene_ActionPhase" for the level (0: the scene's
// own default).
#include "app/ZQSceneManager.h"
#include "assets/TestSettings.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "play/GamePlayManager.h"

namespace assets_test {

inline GamePlayManager* LoadPlayScene(engine::TestWorld& world, int level = 0) {
    tavimor::RegisterAll();
    UseDeploymentSettings();
    UserData::Init();  // the menu sends a player without a record to the title
    engine::SceneManager::LoadSceneImmediate("Scene_MainMenu");
    world.Step();
    if (level > 0 && ZQSceneManager::IsInstanceValid())
        ZQSceneManager::Instance()->param = engine::Value(level);
    engine::SceneManager::LoadSceneImmediate("Scene_ActionPhase");
    world.Step();
    return GamePlayManager::instance.get();
}

}  // namespace assets_test
