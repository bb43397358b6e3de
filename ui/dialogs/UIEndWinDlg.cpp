/*
 * Shows the result of a finished level and turns it into coins, progress and the next scene. Show
 * settles the outcome and the totals, then Shown starts the routine that reveals the stamps one by
 * one. The buttons work from the stored won and coinReward rather than asking the managers again.
 * Two flags exclude each other's path: isPress marks the payout, leaving_ a level start, and
 * either one blocks both.
 */
#include "ui/dialogs/UIEndWinDlg.h"

#include <string>

#include "app/ZQSceneManager.h"
#include "data/StaminaCounter.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "online/services/AnalyticsManager.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "ui/PopupParams.h"
#include "ui/dialogs/LevelProgress.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/HudSound.h"
#include "ui/tween/MyTweenPosition.h"
#include "ui/tween/UIObjectShowEffect.h"

namespace {

int PlayedLevel() {
    return GamePlayManager::instance ? GamePlayManager::instance->Level() : 0;
}

}  // namespace

bool UIEndWinDlg::LevelWon() {
    const GamePlayManager* controller = GamePlayManager::instance.get();
    const GameResultManager* result = controller ? controller->resultManager.get() : nullptr;
    // A missing controller or result manager counts as not won, so no life is returned.
    return result && result->LevelWon();
}

void UIEndWinDlg::Show() {
    isPress = false;
    leaving_ = false;
    progressRecorded_ = false;
    won = LevelWon();
    if (GamePlayManager::instance && GamePlayManager::instance->uiContainer)
        GamePlayManager::instance->uiContainer->HideUI();
    // The level start spent a life; a won level gives it back.
    if (won) StaminaCounter::UpdateStamina(1);
    // Hidden up front so that Showing can reveal them in turn.
    for (auto& stamp : showEffect)
        if (stamp) stamp->gameObject().SetActive(false);
    hud::PlaySound(SoundName::endgame);
    if (title) title->text = won ? "Level complete!" : "Level failed";
    NewScoreShow();
}

void UIEndWinDlg::NewScoreShow() {
    const int score = ScoreManager::Instance().Score();
    const int bonus = ScoreManager::Instance().bonusForCombo;
    const int sum = score + bonus;
    if (levelRw) levelRw->text = std::to_string(score);
    if (levelBouns) levelBouns->text = std::to_string(bonus);
    if (total) total->text = std::to_string(sum);
    // Kept for later: the same sum is the payout of Continue and the score offered as best score.
    // With a score of 120 and a combo bonus of 30 it is 150.
    coinReward = sum;
    AnalyticsManager::LogEvent(
        AnalyticEventID::end_game,
        {{AnalyticParam::value, sum, std::nullopt},
         {AnalyticParam::id, 0, engine::EnumName(GamePlayManager::gameMode)}});
}

void UIEndWinDlg::Shown() {
    StartRoutine(Showing());
}

engine::Routine UIEndWinDlg::Showing() {
    for (const auto& stamp : showEffect) {
        if (!stamp) continue;
        stamp->gameObject().SetActive(true);
        stamp->Play(nullptr);
        // Each stamp holds the routine for its own duration plus DELAY: three stamps of 0.5 s take
        // 3 * 0.7 = 2.1 s.
        co_await engine::WaitForSeconds(stamp->duration);
        if (stamp->effect == ObjectShowEffect::Stamp && tw) tw->Play();
        co_await engine::WaitForSeconds(DELAY);
    }
}

void UIEndWinDlg::RecordProgress() {
    if (progressRecorded_ || !UserData::instance) return;
    // Marked before the work, so later buttons of the same showing skip it. Without a profile the
    // mark is not set.
    progressRecorded_ = true;
    UserData& user = *UserData::instance;
    // The mode the level was launched with decides, since it is set only when Play leads to the
    // scene.
    const bool zen = UIEnterGameDlg::launchedMode == GameMode::Zen;
    if (ZQConfigManager::configLevel)
        user.level = LevelProgress::ReachedAfter(user.level, PlayedLevel(), won, zen,
                                                 *ZQConfigManager::configLevel);
    user.SetBestScore(UIEnterGameDlg::gameMode, coinReward);
    UserData::SaveData();
}

void UIEndWinDlg::OnContinueClick() {
    // After Replay or Next the dialog is leaving for a level: no payout on top.
    if (isPress || leaving_) return;
    isPress = true;
    hud::PlaySound(SoundName::PressButton);
    // Where the coins start their flight; without a total label they start from the zero vector.
    const engine::Vector3 from = total ? total->transform().position() : engine::Vector3{};
    ShowPopup<UIPopupName::UIHUD>(HUDUIItemFlow(coinReward, gemReward, staminaReward, from), false,
                                  false);
    RecordProgress();
}

void UIEndWinDlg::OnReplayClick() {
    hud::PlaySound(SoundName::PressButton);
    if (!ZQConfigManager::configLevel) return;
    // Recording comes before the reached level is read, so a win just achieved counts in the
    // fallback. It also stands when StartLevel then refuses for want of a life.
    RecordProgress();
    const int reached = UserData::instance ? UserData::instance->level : 0;
    StartLevel(LevelProgress::ReplayLevel(PlayedLevel(), reached, *ZQConfigManager::configLevel));
}

void UIEndWinDlg::OnNextLevelClick() {
    hud::PlaySound(SoundName::PressButton);
    if (!ZQConfigManager::configLevel) return;
    RecordProgress();
    const int reached = UserData::instance ? UserData::instance->level : 0;
    // After level 7 this starts 8 if the table holds it, even when 7 was lost; otherwise
    // ReplayLevel's choice applies.
    StartLevel(LevelProgress::NextLevel(PlayedLevel(), reached, *ZQConfigManager::configLevel));
}

void UIEndWinDlg::StartLevel(int level) {
    if (leaving_ || isPress) return;
    // Checked before leaving_ is set, so a player without lives can still press Continue.
    if (!UserData::instance || !UserData::instance->HaveStamina()) {
        engine::Log::Info("No life left to start level " + std::to_string(level));
        return;
    }
    leaving_ = true;
    UIPopupManager::Hide(
        UIPopupName::UIEndWin,
        [level] {
            if (auto manager = ZQSceneManager::Instance())
                manager->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(level), 0.0f);
        },
        true);
}
