/*
 * Drives the overlay through one scene change. Begin shows the panel and starts WaitBegin, which
 * after its pause asks the load hook for the scene; the hook's callback runs End, which starts the
 * fade-out and perhaps the gift offer. FinishTweenAlpha then hides the panel. The flag fadingOut_
 * ties the two halves together: End raises it, and either the end of the fade or a new Begin
 * lowers it.
 */
#include "app/ZQLoadingManager.h"

#include "app/SceneFlowHooks.h"
#include "app/Utils.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "app/LoadingWidgets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

void ZQLoadingManager::Begin() {
    engine::Log::Info(">>> Load scene action: " + loadScene);
    checkEnd = false;
    if (loadScene.empty()) return;
    fadingOut_ = false;
    if (progressPanel) {
        // The title scene keeps the panel as it is and gets no sliding bar.
        if (loadScene != "Scene_Login") {
            progressPanel->gameObject().SetActive(false);
            if (progress2) {
                progress2->SetActive(true);
                if (auto* bar = progress2->GetComponent<UILoading>()) bar->StartEffect();
            }
        }
        progressPanel->SetObject(this);
        Utils::DoTweenValue(gameObject(), 0.0f, 1.0f, 0.0f, 0.25f, "UpdateTweenAlpha", "");
    }
    StartRoutine(WaitBegin());
}

void ZQLoadingManager::End() {
    // The scene manager holds a new request back for as long as this flag is up, so it must be
    // lowered again on every normal end of the fade.
    fadingOut_ = true;
    Utils::DoTweenValue(gameObject(), 1.0f, 0.0f, 0.0f, 0.25f, "UpdateTweenAlpha",
                        "FinishTweenAlpha");
    // No player record yet on the boot load onto the title scene.
    if (SceneFlowHooks::playerLevel) {
        if (const std::optional<int> level = SceneFlowHooks::playerLevel())
            StartRoutine(ShowGiftUI(*level));
    }
    checkEnd = true;
}

ProgressableStatus ZQLoadingManager::GetProgressStatus() {
    return SceneFlowHooks::loadingStatus ? SceneFlowHooks::loadingStatus()
                                         : ProgressableStatus::None;
}

void ZQLoadingManager::LoadToScene(const std::string& scene) {
    endLoading = false;
    loadScene = scene;
    Begin();
}

void ZQLoadingManager::_LoadToScene() {
    if (!SceneFlowHooks::loadScene) return;
    // The load may outlast this object, so the callback keeps a Ref and tests it before calling
    // End.
    engine::Ref<ZQLoadingManager> self(this);
    SceneFlowHooks::loadScene(loadScene, [self] {
        if (self) self->End();
    });
}

void ZQLoadingManager::UpdateTweenAlpha(float alpha) {
    if (loading1) loading1->alpha = alpha;
}

void ZQLoadingManager::ResetLoading() {
    currentLoading.reset();
    step = -1;
}

void ZQLoadingManager::FinishTweenAlpha() {
    // A load begun during the fade-out owns the panel and the bar now.
    if (!fadingOut_) return;
    // Lowered before the panel check, so requests waiting for the fade-out go on even when no
    // panel is set.
    fadingOut_ = false;
    if (!progressPanel) return;
    progressPanel->SetObject(nullptr);
    progressPanel->gameObject().SetActive(false);
    if (progress2) {
        progress2->SetActive(false);
        if (auto* bar = progress2->GetComponent<UILoading>()) bar->Pause();
    }
}

// The tweens name these two methods as strings, so a renamed method must be changed here and in
// the DoTweenValue calls as well.
void ZQLoadingManager::Register() {
    engine::Reflect<ZQLoadingManager>("ZQLoadingManager")
        .Base<engine::Behaviour>()
        .Method("UpdateTweenAlpha", &ZQLoadingManager::UpdateTweenAlpha)
        .Method("FinishTweenAlpha", &ZQLoadingManager::FinishTweenAlpha);
}

engine::Routine ZQLoadingManager::WaitBegin() {
    // The hold moves from the member into this routine's frame. That has to happen before Begin
    // returns, because the scene manager resets the member right afterwards. It is kept until
    // _LoadToScene has returned, so a loader joining the change during that call still finds it
    // running.
    const std::shared_ptr<const void> hold = std::move(change);
    co_await engine::WaitForSeconds(1.0);
    _LoadToScene();
}

engine::Routine ZQLoadingManager::ShowGiftUI(int level) {
    co_await engine::WaitForSeconds(0.65);
    // Checked after the wait: a player who has left the main menu by then gets no offer, and
    // nothing is stored.
    if (engine::SceneManager::GetActiveScene().name != "Scene_MainMenu") co_return;
    // GiftLevel holds the highest level already rewarded. With 5 stored, level 13 passes and gives
    // Lightning; with 13 stored, level 5 stops here. Level 7 with 5 stored passes this test but
    // stops at the next, leaving the 5 in place.
    if (engine::PlayerPrefs::GetInt("GiftLevel", 0) >= level) co_return;
    if (level != 5 && level != 13) co_return;
    const Booster booster = level == 13 ? Booster::Lightning : Booster::BombShield;
    if (SceneFlowHooks::showGift) SceneFlowHooks::showGift(booster, 3);
    // Saved at once, so a gift of three boosters cannot be had twice by quitting early.
    engine::PlayerPrefs::SetInt("GiftLevel", level);
    engine::PlayerPrefs::Save();
}
