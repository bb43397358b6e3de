#include "app/ZQLoadingManager.h"

#include "app/ZQSceneManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

void ZQLoadingManager::Begin() {
    engine::Log::Info(">>> Load scene action: " + loadScene);
    checkEnd = false;
    if (loadScene.empty()) return;
    StartRoutine(WaitBegin());
}

void ZQLoadingManager::End() {
    checkEnd = true;
}

ProgressableStatus ZQLoadingManager::GetProgressStatus() {
    auto sm = ZQSceneManager::Instance();
    return sm ? sm->Status() : ProgressableStatus::None;
}

void ZQLoadingManager::LoadToScene(const std::string& scene) {
    endLoading = false;
    loadScene = scene;
    Begin();
}

void ZQLoadingManager::_LoadToScene() {
    auto sm = ZQSceneManager::Instance();
    if (!sm) return;
    engine::Ref<ZQLoadingManager> self(this);
    sm->Load(loadScene, [self] {
        if (self) self->End();
    });
}

void ZQLoadingManager::UpdateTweenAlpha(float alpha) {
    alpha_ = alpha;
}

void ZQLoadingManager::FinishTweenAlpha() {}

engine::Routine ZQLoadingManager::WaitBegin() {
    co_await engine::WaitForSeconds(1.0);
    _LoadToScene();
}

engine::Routine ZQLoadingManager::ShowGiftUI(int level) {
    co_await engine::WaitForSeconds(0.65);
    if (engine::SceneManager::GetActiveScene().name != "Scene_MainMenu") co_return;
    if (engine::PlayerPrefs::GetInt("GiftLevel", 0) >= level) co_return;
    if (level != 5 && level != 13) co_return;
    engine::PlayerPrefs::SetInt("GiftLevel", level);
}
