/*
 * Drives the play scene's HUD from the level's events. Start records where the bars rest, which
 * HideUI and ShowUI rely on, and Reset ties the HUD to the current GamePlayManager and binds its
 * result manager's events. From then on those events update the clock, the lives and the skip
 * markers, while mission counts arrive through UpdateItemRequire and requireDict. OnGameEnd
 * silences the level, unbinds the events after a win and shows the result after a delay. A replay
 * goes through ReplayReset, which runs Reset again before play restarts.
 */
#include "ui/hud/GameUIHandler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "data/ConfigLevel.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "app/ZQSceneManager.h"
#include "engine/time/Time.h"
#include "online/services/AnalyticsManager.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "play/UseUserItemEffect.h"
#include "play/effects/FrenzyEffect.h"
#include "play/effects/ThrowEffect.h"
#include "ui/UIPopupManager.h"
#include "app/Utils.h"
#include "ui/hud/HudSound.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tween/ImageTween.h"
#include "ui/tween/UIManualSpriteAnimation.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/hud/UserItemHandler.h"
#include "ui/hud/UIHubGameScore.h"
#include "ui/hud/UIRequireItem.h"
#include "ui/hud/UIShieldBreakEffect.h"
#include "ui/hud/UISkipBottle.h"
#include "ui/tween/UITweenColor.h"

namespace {
constexpr engine::Color kClockRed{1, 0, 0, 1};

float RectHeight(const engine::Transform* t) {
    // A transform that is missing or has no rectangle gives 0, which makes the hidden position
    // equal to the resting one, so that bar would not move.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
    return rect ? rect->rect().height : 0.0f;
}
}  // namespace

std::string GameUIHandler::FormatClock(int remaining) {
    // Nothing left, or less than nothing, reads 0:00. Otherwise the seconds are padded and the
    // minutes are not: 65 gives 1:05 and 600 gives 10:00.
    if (remaining <= 0) return "0:00";
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    return std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

void GameUIHandler::Start() {
    UIPopupManager::HideAll(nullptr);
    if (top) {
        // The hidden place is one bar height beyond the resting one: a top bar at y 500 with
        // height 120 hides at 620. The bottom bar goes down in the same way.
        startPosTop = top->localPosition();
        hidePosTop = startPosTop + engine::Vector3(0, RectHeight(top.get()), 0);
    }
    if (bot) {
        startPosBot = bot->localPosition();
        hidePosBot = startPosBot - engine::Vector3(0, RectHeight(bot.get()), 0);
    }
    if (ZQSceneManager::IsInstanceValid()) {
        const engine::Value& param = ZQSceneManager::Instance()->param;
        // The scene parameter is the level number when the retry dialog starts the scene. Up to 3
        // the energy image is hidden; a parameter that is not a number leaves it alone.
        if (param.IsNumber() && param.AsInt() <= 3 && energy) energy->gameObject().SetActive(false);
    }
    // The marker placed in the scene is the first of the pool that UpdateSkipBottle draws from.
    if (outCheck) outChecks.push_back(outCheck);
    ShowBestScore();
    AnalyticsManager::LogEvent(AnalyticEventID::open_scene, AnalyticParam::name, "PlayGame", "");
}

void GameUIHandler::ShowBestScore() {
    const UserData* user = UserData::instance.get();
    if (!lbBestScore || !user) return;
    // Classic is the default, so any mode other than Zen and Arcade shows the classic record.
    int best = user->bestClassic;
    if (GamePlayManager::gameMode == GameMode::Zen) best = user->bestZen;
    if (GamePlayManager::gameMode == GameMode::Arcade) best = user->bestArcade;
    lbBestScore->text = std::to_string(best);
}

void GameUIHandler::Reset() {
    GamePlayManager* controller = GamePlayManager::instance.get();
    if (!controller) {
        engine::Log::Warning("HUD reset without a level controller");
        return;
    }
    controller->uiContainer = engine::Ref<GameUIHandler>(this);
    controller->SetBombShield(0);
    // Emptied before the icons are rebuilt, so no key keeps pointing at a widget of the last run.
    requireDict.clear();
    // An empty handler takes the place of whatever was bound for an earlier run.
    controller->startGameCallback.Bind([](const std::any&) {});
    if (uiScore) uiScore->Init();
    GameResultManager* result = controller->resultManager.get();
    if (result) {
        engine::Log::Info("InitLoseCondition " + engine::EnumName(result->loseCondition));
        ShowLoseCondition(result->loseCondition);
        BindResultEvents(*result);
    }
    // Built outside the test for a result manager, so the mission icons appear even without one.
    BuildMissions(controller->Level());
    if (uiScore) uiScore->gameObject().SetActive(true);
    if (lbTime) {
        lbTime->text = "0:00";
        // UpdateTime turns the clock red but never white again, so a replay depends on this line.
        lbTime->color = engine::Color::white();
    }
    // The starting limit is read here; later changes arrive through UpdateFinishTime.
    if (result) timeForPlay = result->finishTime;
    UIPopupManager::HideAll(nullptr);
}

void GameUIHandler::ShowLoseCondition(LoseCondition condition) {
    // The label's parent is switched rather than the label, so whatever shares its box goes with
    // it.
    auto box = [](const engine::Ref<engine::Label>& label) -> engine::GameObject* {
        engine::Transform* parent = label ? label->transform().parent() : nullptr;
        return parent ? &parent->gameObject() : nullptr;
    };
    engine::GameObject* lives = box(lbLive);
    engine::GameObject* clock = box(lbTime);
    const bool livesLevel = condition == LoseCondition::Live;
    // A level lost by lives shows the lives box and hides the clock; all other conditions show the
    // clock.
    if (lives) lives->SetActive(livesLevel);
    if (clock) clock->SetActive(!livesLevel);
}

void GameUIHandler::BindResultEvents(GameResultManager& result) {
    // Each binding replaces the last, so replays leave one handler per event.
    engine::Ref<GameUIHandler> self(this);
    // The handlers hold a reference and test it, because the events belong to the result manager
    // and may fire after the HUD has gone.
    result.onEndGame.Bind([self](bool win, int numLose, float timeWait) {
        if (self) self->OnGameEnd(win, numLose, timeWait);
    });
    result.updateFinishTimeEvent.Bind([self](float time) {
        if (self) self->UpdateFinishTime(time);
    });
    result.updateTimeEvent.Bind([self](float time) {
        if (self) self->UpdateTime(time);
    });
    // Written directly, so the label is right before the first liveUpdate comes.
    if (lbLive) lbLive->text = std::to_string(result.live);
    result.liveUpdate.Bind([self](int live) {
        if (self) self->UpdateLive(live);
    });
    result.skipBottlePos.Bind([self](engine::Vector3 pos) {
        if (self) self->UpdateSkipBottle(pos);
    });
}

void GameUIHandler::BuildMissions(int level) {
    // Cleared before the record is looked up, so a level without one does not show old icons.
    if (requireGrid) Utils::ClearAllChild(requireGrid->gameObject());
    const auto& table = ZQConfigManager::configLevel;
    const ConfigLevelRecord* record = table ? table->GetLeveByID(level) : nullptr;
    if (!record || !requireGrid || !requireItemPrefab) return;
    for (const MissionData& mission : record->GetMisson()) {
        engine::GameObject* item =
            Utils::LoadGameObject(&requireGrid->transform(), requireItemPrefab.get());
        if (!item) continue;
        item->SetActive(true);
        auto* widget = item->GetComponent<UIRequireItem>();
        if (!widget) continue;
        const std::string name = engine::EnumName(mission.target);
        widget->Init(name, mission.amount, 1.0f);
        // Keyed by the target's name, the same key UpdateItemRequire looks up. Two missions with
        // one target would get two icons, and updates would reach the later one.
        requireDict[name] = engine::Ref<UIRequireItem>(widget);
    }
}

void GameUIHandler::ReplayReset() {
    Reset();
    if (uiScore) uiScore->SetScore(0);
    // Started after Reset, so the events are bound and the icons built before the level runs.
    StartRoutine(StartPlayLater());
}

void GameUIHandler::OnPause() {
    engine::Log::Error("Pause");
    GamePlayManager* controller = GamePlayManager::instance.get();
    // A level that is not running, or a tutorial in progress, ignores the button without opening
    // the dialog.
    if (!controller || !controller->isRun) return;
    if (Tutorial::instance && Tutorial::instance->isTrue) return;
    // Without its dialog a pause could never be left: play goes on.
    UIPopupManager* popups = UIPopupManager::instance.get();
    if (!popups || !popups->GetPopup(UIPopupName::UIPauseGame)) {
        engine::Log::Warning("Pause: the scene has no pause dialog");
        return;
    }
    hud::PlaySound(SoundName::PressButton);
    UIPopupManager::Show(UIPopupName::UIPauseGame, {}, true, true);
    controller->Pause(true);
    // The frenzy display is stopped by hand, and only while the effect still has time left. The
    // cast gives null for another effect type, and then nothing is stopped.
    if (ThrowEffect::DurationOf(EffectID::Frenzy) > 0 && ThrowEffect::instance)
        if (auto* frenzy =
                dynamic_cast<FrenzyEffect*>(ThrowEffect::instance->GetEffect(EffectID::Frenzy)))
            frenzy->StopUI(true);
}

void GameUIHandler::UpdateBombShield() {
    GamePlayManager* controller = GamePlayManager::instance.get();
    if (!controller || !bombShield) return;
    const int count = controller->BombShield();
    // The counter's box disappears at 0 and returns from 1 on.
    if (engine::Transform* counter = bombShield->transform().parent())
        counter->gameObject().SetActive(count > 0);
    bombShield->text = std::to_string(count);
}

void GameUIHandler::ShieldBreak() {
    if (!shieldBreak) return;
    shieldBreak->gameObject().SetActive(true);
    shieldBreak->Play();
}

void GameUIHandler::ShowBottleEffect(const std::string& id) {
    engine::Ref<engine::GameObject> banner;
    if (id == "bottleClock_Red")
        banner = bottleClock_RedEffect;
    else if (id == "bottleClock_Black")
        banner = bottleClock_BlackEffect;
    else if (id == "Effect_Lighting")
        banner = effectLightingEffect;
    else if (id == "bottleFrozenClock")
        banner = bottleFrozenClock;
    // An id outside these four has no banner and ends here.
    if (!banner) return;
    // A banner already on screen is switched off for 0.1 s so that a repeat can be noticed, then
    // shown again until the 0.5 s are over.
    if (banner->activeInHierarchy())
        StartRoutine(BlinkBanner(banner));
    else
        banner->SetActive(true);
    StartRoutine(HideBannerLater(banner));
}

engine::Routine GameUIHandler::BlinkBanner(engine::Ref<engine::GameObject> banner) {
    banner->SetActive(false);
    co_await engine::WaitForSeconds(0.1);
    // The banner may have been destroyed during the wait, so it is tested again before use.
    if (banner) banner->SetActive(true);
}

engine::Routine GameUIHandler::HideBannerLater(engine::Ref<engine::GameObject> banner) {
    co_await engine::WaitForSeconds(0.5);
    if (banner && banner->activeSelf()) banner->SetActive(false);
}

void GameUIHandler::UpdateItemRequire(const std::string& key, int count) {
    engine::Log::Warning("Update Require: " + key + "  " + std::to_string(count));
    auto it = requireDict.find(key);
    // Keys without an icon are passed over, so callers may report targets the level does not ask
    // for.
    if (it != requireDict.end() && it->second) it->second->UpdateItemRequire(count);
}

void GameUIHandler::ShowComboEffect(int combo, const engine::Vector3& pos) {
    if (largeCombo) largeCombo->ShowComboEffect(combo, pos);
}

void GameUIHandler::MoveBars(const engine::Vector3& fromTop, const engine::Vector3& toTop,
                             const engine::Vector3& fromBot, const engine::Vector3& toBot) {
    if (top) {
        // The bar is put at its starting point first, so a slide begins from a known place even
        // when the last one was cut short. The tween then takes 0.5 s.
        top->SetLocalPosition(fromTop);
        engine::Tweens::LocalMove(*top, toTop, 0.5f);
    }
    if (bot) {
        bot->SetLocalPosition(fromBot);
        engine::Tweens::LocalMove(*bot, toBot, 0.5f);
    }
}

void GameUIHandler::HideUI() {
    MoveBars(startPosTop, hidePosTop, startPosBot, hidePosBot);
}

void GameUIHandler::ShowUI() {
    MoveBars(hidePosTop, startPosTop, hidePosBot, startPosBot);
}

void GameUIHandler::Flash() {
    if (flashEffect) flashEffect->Play([] {});
}

void GameUIHandler::ShowUseItemEffect(UserItemHandler* item, const std::string& id) {
    engine::Ref<UseUserItemEffect> visual;
    if (id == "UserItem_Clock")
        visual = useClock;
    else if (id == "UserItem_Frozen")
        visual = useFrozen;
    else if (id == "UserItem_Lighting")
        visual = useLighting;
    else if (id == "UserItem_Bone")
        visual = useBone;
    // An unknown id leaves the visual empty and nothing plays; otherwise the effect is run with
    // the transform of the item that was used.
    if (visual && item) visual->Run(item->transform());
}

void GameUIHandler::OnGameEnd(bool win, int, float timeWait) {
    // The music is paused, not stopped, and both countdown warnings are cut off.
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->PauseMusic();
    hud::StopSound(SoundName::FiveSecondLeft);
    hud::StopSound(SoundName::TenSecondleft);
    StartRoutine(ShowResultLater(timeWait));
    hud::PlaySound(SoundName::PressButton);
    GamePlayManager* controller = GamePlayManager::instance.get();
    // After a win the events are let go, so a late tick no longer changes the clock or the lives.
    // After a loss they stay bound. Reset binds the result events again for the next run.
    if (win && controller) {
        if (GameResultManager* result = controller->resultManager.get()) {
            result->onEndGame.Unbind();
            result->updateFinishTimeEvent.Unbind();
            result->updateTimeEvent.Unbind();
            result->liveUpdate.Unbind();
        }
        ScoreManager::Instance().changeComboEvent.Clear();
        controller->startGameCallback.Unbind();
    }
    engine::Log::Info("<color=blue> End game </color>");
}

engine::Routine GameUIHandler::ShowResultLater(float timeWait) {
    // timeWait comes from the event and holds the dialog back for that many seconds.
    co_await engine::WaitForSeconds(timeWait);
    engine::Log::Warning("END WIN");
    UIPopupManager::Show(UIPopupName::UIEndWin, {}, true, true);
}

engine::Routine GameUIHandler::StartPlayLater() {
    co_await engine::WaitForSeconds(1.0);
    // The controller is looked up after the second has passed, as it may have gone in the
    // meantime.
    if (GamePlayManager::instance) GamePlayManager::instance->StartGame();
}

void GameUIHandler::UpdateFinishTime(float time) {
    timeForPlay = time;
}

void GameUIHandler::UpdateTime(float timeRun) {
    if (!lbTime) return;
    // Whole seconds are used: with a limit of 60, a run time of 50.4 leaves 10 and stays white,
    // while 51.0 leaves 9 and turns red. Without a limit the clock reads 0:00.
    const int elapsed = static_cast<int>(std::floor(timeRun));
    const int remaining = timeForPlay > 0 ? static_cast<int>(timeForPlay) - elapsed : 0;
    // Time past the limit is held at 0:00 rather than shown as a negative count.
    if (remaining < 0) {
        lbTime->text = "0:00";
        return;
    }
    lbTime->text = FormatClock(remaining);
    if (remaining <= 9) lbTime->color = kClockRed;
}

void GameUIHandler::UpdateLive(int live) {
    if (lbLive) lbLive->text = std::to_string(live);
}

void GameUIHandler::UpdateSkipBottle(const engine::Vector3& position) {
    for (auto& marker : outChecks) {
        // A free marker is reused before a new one is made, so the pool grows no larger than the
        // most markers ever busy at once.
        if (marker && marker->IsAvaiable()) {
            marker->Play(position);
            return;
        }
    }
    // All markers are busy, so the scene's marker serves as the template for one more.
    if (!outCheck) return;
    engine::GameObject* copy =
        engine::Instantiate(outCheck->gameObject(), outCheck->transform().parent());
    auto* marker = copy ? copy->GetComponent<UISkipBottle>() : nullptr;
    if (!marker) return;
    // The copy starts with the template's place and rotation, which may be those of a marker in
    // use, so both are reset before Init and Play.
    copy->transform().SetLocalPosition(engine::Vector3());
    copy->transform().SetLocalRotation(engine::Quaternion::identity());
    marker->Init();
    // Added after the component was found, so the pool holds usable markers.
    outChecks.emplace_back(marker);
    marker->Play(position);
}

void GameUIHandler::OnEnergyClick() {
    Tutorial* tutorial = Tutorial::instance.get();
    // A tutorial waiting for this press gets normal speed back before it moves on; the strike
    // itself follows below in either case.
    if (tutorial && tutorial->HasLevel() && tutorial->CanUseEnergy()) {
        engine::Time::SetTimeScale(1);
        tutorial->NextQueue();
    }
    GamePlayManager* play = GamePlayManager::instance.get();
    if (!play) return;
    // A changed amount is how the press is known to have had an effect; when nothing was spent the
    // bar is neither redrawn nor punched.
    const float before = play->energy;
    play->UnleasedEnergy();
    // A strike pays for itself: the bar shows what is left.
    if (play->energy != before) UpdateEnergyBar(play->energy);
}

void GameUIHandler::UserClose() {
    engine::Log::Info("OnClose");
    if (ZQSceneManager::IsInstanceValid())
        ZQSceneManager::Instance()->LoadSceneWithLoading("Scene_ComeBackMenu", engine::Value(), 0);
}

engine::Routine GameUIHandler::HidePanel(float percent) {
    co_await engine::WaitForSeconds(0.05);
    engine::Log::Info("Hide Panel");
    percent -= 0.05f;
    // Restarts itself under the same name until the value drops below 0: 0.1 goes to 0.05, 0 and
    // then -0.05, which makes three waits of 0.05 s.
    if (percent >= 0)
        StartRoutine("HidePanel", HidePanel(percent));
    else
        StopRoutine("HidePanel");
}

void GameUIHandler::UpdateEnergyBar(float curEnergy) {
    ImageTween::PunchImage(energy.get());
    // A segment stands for 20 energy: 70 gives 3.5, rounded down to 3 lit. 250 gives 12, which
    // lights all five.
    const int segments = static_cast<int>(std::floor(curEnergy / 20));
    // Bounded by the list as well as by 5, so a scene with fewer segments works too.
    for (int i = 0; i < 5 && i < static_cast<int>(energyFill.size()); ++i)
        if (energyFill[static_cast<std::size_t>(i)])
            energyFill[static_cast<std::size_t>(i)]->SetActive(i < segments);
    // From 100 on the animation and the stack label appear; below that both are hidden again, as
    // after a strike that used up the charge.
    const bool full = curEnergy >= 100;
    if (energyAnim) {
        energyAnim->gameObject().SetActive(full);
        if (full)
            energyAnim->Play();
        else
            energyAnim->Stop();
    }
    if (energyStack) {
        energyStack->gameObject().SetActive(full);
        // Counts whole hundreds: 250 shows 2, and the remaining 50 is not shown.
        if (full) energyStack->text = std::to_string(static_cast<int>(curEnergy / 100));
    }
}
