/*
 * Handles the two answers to a lost level. Show re-arms the buttons and reports the loss; Yes
 * checks that a life or energy point is available and replays in the same scene, while No loads
 * the main menu once the dialog has gone. Both answers share isPress_, so whichever is accepted
 * first shuts out the other.
 */
#include "ui/dialogs/UIEndLose.h"

#include "app/ZQSceneManager.h"
#include "data/ProfileManager.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/services/Analytics.h"
#include "play/GamePlayManager.h"
#include "ui/UIPopupManager.h"
#include "ui/hud/HudSound.h"

void UIEndLose::Show() {
    isPress_ = false;
    const int level = GamePlayManager::instance ? GamePlayManager::instance->Level() : 0;
    engine::Analytics::CustomEvent("LoseLevel_1", {{"level", level}});
    hud::PlaySound(SoundName::endgame);
}

void UIEndLose::OnYesClick() {
    if (isPress_) return;
    hud::PlaySound(SoundName::PressButton);
    // The online energy counter is spent only when an online profile has one; offline the
    // replay costs the life its set-up spends, so a player without one is refused.
    const auto* profile =
        ProfileManager::IsInstanceValid() ? ProfileManager::Instance().get() : nullptr;
    if (profile && profile->stamina) {
        if (!profile->stamina->SubStamina()) return;
    } else if (!UserData::instance || !UserData::instance->HaveStamina()) {
        engine::Log::Info("UIEndLose: no life left to play again");
        return;
    }
    // Set only after the checks, so a refused Yes leaves both buttons working.
    isPress_ = true;
    UIPopup::Hide(nullptr);
    if (GamePlayManager::instance) GamePlayManager::instance->Replay();
}

void UIEndLose::OnNoClick() {
    if (isPress_) return;
    isPress_ = true;
    hud::PlaySound(SoundName::PressButton);
    UIPopupManager::Hide(
        UIPopupName::UIEndLose,
        [] {
            // The time scale outlives the scene, so it is put back to normal before the menu
            // loads.
            engine::Time::SetTimeScale(1);
            if (auto manager = ZQSceneManager::Instance())
                manager->LoadSceneWithLoading("Scene_MainMenu", {}, 0.0f);
        },
        true);
}
