/*
 * Closes itself and ends the pause to continue, or loads the main menu to quit.
 */
#include "ui/dialogs/UIQuitGame.h"

#include "app/ZQSceneManager.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "ui/UIPopupManager.h"

void UIQuitGame::ContinuteGame() {
    UIPopupManager::Hide(UIPopupName::UIQuitGame, nullptr, true);
    if (GamePlayManager::instance) GamePlayManager::instance->EndPause();
}

void UIQuitGame::OnQuitClick() {
    // Reset before the load, since the menu would otherwise start at the paused speed.
    engine::Time::SetTimeScale(1);
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading("Scene_MainMenu", {}, 0.0f);
}
