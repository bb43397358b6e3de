/*
 * Runs the pause dialog's buttons and leads out of the paused level by three routes. Resume folds
 * the buttons back and then calls WhenEndPause, home and quit go through LoadMainMenu, and replay
 * hands over to the retry dialog. leaving_ is shared by home and quit so that the menu is loaded
 * once per showing.
 */
#include "ui/dialogs/UIPauseGame.h"

#include "app/EkAudioManager.h"
#include "app/GameSettingManager.h"
#include "app/ZQSceneManager.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "ui/UIPopupManager.h"
#include "ui/hud/HudSound.h"
#include "ui/tween/UIPauseAnimation.h"

namespace {

void LoadMainMenu() {
    // The time scale is global and would carry over into the menu, so it is reset before the load.
    engine::Time::SetTimeScale(1);
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading("Scene_MainMenu", {}, 0.0f);
}

}  // namespace

void UIPauseGame::Show() {
    leaving_ = false;
    // The countdown warnings would otherwise sound on behind the dialog.
    hud::StopSound(SoundName::TenSecondleft);
    hud::StopSound(SoundName::FiveSecondLeft);
    UpdateMusicColor();
    UpdateSoundColor();
    if (uiPauseAnim) uiPauseAnim->StartAnim();
}

void UIPauseGame::Hidden() {
    // Folds the buttons back when the dialog was closed by a way other than resume; canStart tells
    // whether that is still due.
    if (uiPauseAnim && !uiPauseAnim->canStart) uiPauseAnim->Revert(nullptr);
}

void UIPauseGame::UpdateMusicColor() {
    if (btnMusic)
        btnMusic->sprite = GameSettingManager::Instance().LockMusic() ? musicOff : musicOn;
}

void UIPauseGame::UpdateSoundColor() {
    if (btnSound)
        btnSound->sprite = GameSettingManager::Instance().LockSound() ? soundOff : soundOn;
}

void UIPauseGame::OnEndPause() {
    if (GamePlayManager::instance && GamePlayManager::instance->IsRunning()) return;
    hud::PlaySound(SoundName::PressButton);
    if (!uiPauseAnim) {
        WhenEndPause();
        return;
    }
    // Ignores the press while canStart is set, so a second tap does not start another fold.
    if (uiPauseAnim->canStart) return;
    engine::Ref<UIPauseGame> self(this);
    // The level resumes from the callback, after the fold; the reference is tested because the
    // dialog may be gone by then.
    uiPauseAnim->Revert([self] {
        if (self) self->WhenEndPause();
    });
}

void UIPauseGame::WhenEndPause() {
    if (GamePlayManager::instance) GamePlayManager::instance->EndPause();
    UIPopupManager::Hide(UIPopupName::UIPauseGame, nullptr, true);
}

void UIPauseGame::OnGoHome() {
    if (leaving_) return;
    leaving_ = true;
    hud::PlaySound(SoundName::PressButton);
    UIPopupManager::Hide(UIPopupName::UIPauseGame, nullptr, true);
    LoadMainMenu();
}

void UIPauseGame::OnSoundClick() {
    hud::PlaySound(SoundName::PressButton);
    GameSettingManager::Instance().ChangeLockSound();
    UpdateSoundColor();
}

void UIPauseGame::OnMusicClick() {
    hud::PlaySound(SoundName::PressButton);
    GameSettingManager& settings = GameSettingManager::Instance();
    settings.ChangeLockMusic();
    // The lock has just been flipped, so it now holds the new state: locked stops the music,
    // unlocked starts it again.
    if (EkAudioManager::IsInstanceValid()) {
        if (settings.LockMusic())
            EkAudioManager::Instance()->StopMusic();
        else
            EkAudioManager::Instance()->ReplayMusic();
    }
    UpdateMusicColor();
}

void UIPauseGame::OnReplayClick() {
    hud::PlaySound(SoundName::PressButton);
    // The level stays paused here; UIRetry resets the time scale on its own exits.
    UIPopup::Hide(nullptr);
    UIPopupManager::Show(UIPopupName::UIRetry, {}, true, false);
}

void UIPauseGame::OnQuitClick() {
    if (leaving_) return;
    leaving_ = true;
    LoadMainMenu();
}
