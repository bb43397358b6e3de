/*
 * Registers the loading manager and fills the two scene-flow hooks that forward to the scene
 * manager.
 */
#include "app/Register.h"

#include "app/SceneFlowHooks.h"
#include "app/ZQLoadingManager.h"
#include "app/ZQSceneManager.h"

namespace tavimor {

void RegisterApp() {
    ZQLoadingManager::Register();
    SceneFlowHooks::loadScene = [](const std::string& scene, std::function<void()> callback) {
        // Looked up at each call, so the manager may appear after registration.
        if (auto manager = ZQSceneManager::Instance()) manager->Load(scene, std::move(callback));
    };
    SceneFlowHooks::loadingStatus = [] {
        auto manager = ZQSceneManager::Instance();
        return manager ? manager->Status() : ProgressableStatus::None;
    };
}

}  // namespace tavimor
