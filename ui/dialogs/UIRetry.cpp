/*
 * Settles the level in Show, fills the booster slots and missions for it, and then either reloads
 * the play scene with that level or returns to the menu. play is a latch shared by both buttons:
 * once one has started a scene load, further presses do nothing. The booster slots are filled by
 * the same helper as in UIEnterGameDlg.
 */
#include "ui/dialogs/UIRetry.h"

#include <string>

#include "app/ZQSceneManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "ui/UIPopupManager.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/dialogs/LevelProgress.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/hud/HudSound.h"

int UIRetry::LevelToRetry() {
    // 0 stands for no level in play, and the level reached falls back to 1 without user data.
    const int played = GamePlayManager::instance ? GamePlayManager::instance->Level() : 0;
    const int reached = UserData::instance ? UserData::instance->level : 1;
    // Without the level table the choice is made directly: played 7 gives 7, played 0 with 12
    // reached gives 12.
    if (!ZQConfigManager::configLevel) return played > 0 ? played : reached;
    return LevelProgress::ReplayLevel(played, reached, *ZQConfigManager::configLevel);
}

void UIRetry::Show() {
    play = false;
    level = LevelToRetry();
    if (lblStage) lblStage->text = std::to_string(level);
    boosterItems =
        UIEnterGameDlg::FillBoosterSlots(*this, gridBooster, level, unactiveBooster, boosterBG);
    const ConfigLevelRecord* record =
        ZQConfigManager::configLevel ? ZQConfigManager::configLevel->GetLeveByID(level) : nullptr;
    if (missionRequire && record) {
        missionRequire->gameObject().SetActive(true);
        missionRequire->Init(record->scorePass, record->GetMisson());
    }
}

void UIRetry::ReShow() {
    UIPopup::ReShow();
    // The slots are filled again for the level Show settled on; the level itself is not looked up
    // anew.
    boosterItems =
        UIEnterGameDlg::FillBoosterSlots(*this, gridBooster, level, unactiveBooster, boosterBG);
}

void UIRetry::OnClickRetry() {
    if (play) return;
    hud::PlaySound(SoundName::PressButton);
    // A refused retry leaves the level paused behind the dialog.
    if (!UserData::instance || !UserData::instance->HaveStamina()) {
        engine::Log::Info("No life left to retry level " + std::to_string(level));
        return;
    }
    // Set after the life check, so a refused press leaves both buttons usable.
    play = true;
    engine::Time::SetTimeScale(1);
    // The level travels to the play scene as its scene parameter.
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(level), 0.0f);
}

void UIRetry::OnGoHome() {
    if (play) return;
    // Going home needs no life, so the latch is set at once.
    play = true;
    engine::Time::SetTimeScale(1);
    UIPopupManager::Hide(UIPopupName::UIRetry, nullptr, true);
    hud::PlaySound(SoundName::PressButton);
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading("Scene_MainMenu", {}, 0.0f);
}
