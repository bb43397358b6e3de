#include "app/ZQSceneManager.h"

#include "app/ZQLoadingManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

void ZQSceneManager::LoadSceneWithLoading(const std::string& scene, engine::Value _param,
                                          float delay) {
    StartRoutine(LoadingScene(scene, std::move(_param), delay));
}

ZQSceneManager::ChangeHold ZQSceneManager::HoldChange() {
    if (ChangeHold running = change_.lock()) return running;
    auto fresh = std::make_shared<const int>(0);
    change_ = fresh;
    return fresh;
}

engine::Routine ZQSceneManager::LoadingScene(std::string scene, engine::Value _param, float delay) {
    // One request may follow the running change from inside its finish step.
    const bool follows = IsFinishing() && followUp_.expired();
    if (IsChanging() && !follows) {
        engine::Log::Warning("Scene change to " + scene + " ignored: another change is running");
        co_return;
    }
    // Held from the request on, so that one made while this one waits is refused rather than
    // run before it.
    const ChangeHold hold = std::make_shared<const int>(0);
    change_ = hold;
    if (follows) {
        followUp_ = hold;
        engine::Log::Info("Scene change to " + scene + " follows the running change");
    }
    // The end of the last change's fade-out hides the overlay's bar: begin after it.
    const auto waitsForTheOverlay = [this] { return IsFinishing() || OverlayFadingOut(); };
    if (waitsForTheOverlay()) co_await engine::WaitWhile(waitsForTheOverlay);
    co_await engine::WaitForSeconds(delay);
    engine::Resources::UnloadUnusedAssets();
    param = std::move(_param);
    engine::Ref<ZQLoadingManager> overlay = ZQLoadingManager::Instance();
    if (!overlay) co_return;
    overlay->endLoading = false;
    overlay->loadScene = scene;
    // The overlay's wait takes the change over; with no scene name it takes nothing and the
    // change ends here.
    overlay->change = hold;
    overlay->Begin();
    overlay->change.reset();
}

void ZQSceneManager::Load(const std::string& Scene, std::function<void()> callback) {
    if (auto loading = ZQLoading::ForScene(Scene)) currentLoading = std::move(loading);
    LoadScene(Scene, std::move(callback));
}

void ZQSceneManager::LoadScene(const std::string& scene, std::function<void()> callback) {
    engine::Resources::UnloadUnusedAssets();
    StartRoutine(ChangeScense(scene, std::move(callback)));
}

engine::Routine ZQSceneManager::ChangeScense(std::string scene, std::function<void()> callback) {
    ChangeHold hold = HoldChange();
    if (currentLoading) currentLoading->SpendingProcess();
    auto op = engine::SceneManager::LoadSceneAsync(scene);
    // An unknown scene (the engine has reported it) ends the change here.
    if (!op) co_return;
    op->allowSceneActivation = false;
    while (op->progress() < 0.9f) {
        if (currentLoading) currentLoading->LoadingProcess();
        co_await engine::NextFrame();
    }
    op->allowSceneActivation = true;
    while (op->progress() < 1.0f)
        co_await engine::NextFrame();
    // Keep the transition alive through its step even if the step requests another change.
    const std::shared_ptr<ZQLoading> loading = currentLoading;
    auto finishing = std::make_shared<const int>(0);
    finishing_ = finishing;
    if (loading) loading->FinishProcess();
    if (callback) callback();
    IsDone = true;
    finishing.reset();
    hold.reset();
    co_await engine::NextFrame();
}

bool ZQSceneManager::OverlayFadingOut() {
    return ZQLoadingManager::IsInstanceValid() && ZQLoadingManager::Instance()->IsFadingOut();
}

std::string ZQSceneManager::GetCurrentScene() const {
    return engine::SceneManager::GetActiveScene().name;
}

ProgressableStatus ZQSceneManager::Status() const {
    return currentLoading ? currentLoading->status : ProgressableStatus::None;
}

void ZQSceneManager::BackToMM() {
    if (auto sm = Instance())
        sm->StartRoutine(sm->LoadingScene("Scene_ComeBackMenu", engine::Value(), 0.0f));
}
