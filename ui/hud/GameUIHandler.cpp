#include "ui/hud/GameUIHandler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupManager.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/hud/UIHubGameScore.h"
#include "ui/hud/UIRequireItem.h"
#include "ui/hud/UIShieldBreakEffect.h"
#include "ui/hud/UISkipBottle.h"
#include "ui/tween/UITweenColor.h"

namespace {
constexpr engine::Color kClockRed{1, 0, 0, 1};

float RectHeight(const engine::Transform* t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
    return rect ? rect->rect().height : 0.0f;
}
}  // namespace

std::string GameUIHandler::FormatClock(int remaining) {
    if (remaining <= 0) return "0:00";
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    return std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

void GameUIHandler::Start() {
    UIPopupManager::HideAll(nullptr);
    if (top) {
        startPosTop = top->localPosition();
        hidePosTop = startPosTop + engine::Vector3(0, RectHeight(top.get()), 0);
    }
    if (bot) {
        startPosBot = bot->localPosition();
        hidePosBot = startPosBot - engine::Vector3(0, RectHeight(bot.get()), 0);
    }
    if (outCheck) outChecks.push_back(outCheck);
}

void GameUIHandler::Reset() {
    requireDict.clear();
    if (uiScore) uiScore->Init();
    if (uiScore) uiScore->gameObject().SetActive(true);
    if (lbTime) {
        lbTime->text = "0:00";
        lbTime->color = engine::Color::white();
    }
    UIPopupManager::HideAll(nullptr);
}

void GameUIHandler::ReplayReset() {
    Reset();
    if (uiScore) uiScore->SetScore(0);
}

void GameUIHandler::OnPause() {
    engine::Log::Error("Pause");
}

void GameUIHandler::UpdateBombShield() {}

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
    if (!banner) return;
    if (banner->activeInHierarchy())
        StartRoutine(BlinkBanner(banner));
    else
        banner->SetActive(true);
    StartRoutine(HideBannerLater(banner));
}

engine::Routine GameUIHandler::BlinkBanner(engine::Ref<engine::GameObject> banner) {
    banner->SetActive(false);
    co_await engine::WaitForSeconds(0.1);
    if (banner) banner->SetActive(true);
}

engine::Routine GameUIHandler::HideBannerLater(engine::Ref<engine::GameObject> banner) {
    co_await engine::WaitForSeconds(0.5);
    if (banner && banner->activeSelf()) banner->SetActive(false);
}

void GameUIHandler::UpdateItemRequire(const std::string& key, int count) {
    engine::Log::Warning("Update Require: " + key + "  " + std::to_string(count));
    auto it = requireDict.find(key);
    if (it != requireDict.end() && it->second) it->second->UpdateItemRequire(count);
}

void GameUIHandler::ShowComboEffect(int combo, const engine::Vector3& pos) {
    if (largeCombo) largeCombo->ShowComboEffect(combo, pos);
}

void GameUIHandler::MoveBars(const engine::Vector3& fromTop, const engine::Vector3& toTop,
                             const engine::Vector3& fromBot, const engine::Vector3& toBot) {
    if (top) {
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

void GameUIHandler::ShowUseItemEffect(UserItemHandler*, const std::string&) {}

void GameUIHandler::OnGameEnd(bool, int, float timeWait) {
    StartRoutine(ShowResultLater(timeWait));
}

engine::Routine GameUIHandler::ShowResultLater(float timeWait) {
    co_await engine::WaitForSeconds(timeWait);
    engine::Log::Warning("END WIN");
    UIPopupManager::Show(UIPopupName::UIEndWin, {}, true, true);
}

engine::Routine GameUIHandler::StartPlayLater() {
    co_await engine::WaitForSeconds(1.0);
}

void GameUIHandler::UpdateFinishTime(float time) {
    timeForPlay = time;
}

void GameUIHandler::UpdateTime(float timeRun) {
    if (!lbTime) return;
    const int elapsed = static_cast<int>(std::floor(timeRun));
    const int remaining = timeForPlay > 0 ? static_cast<int>(timeForPlay) - elapsed : 0;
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
        if (marker && marker->IsAvaiable()) {
            marker->Play(position);
            return;
        }
    }
    if (!outCheck) return;
    engine::GameObject* copy =
        engine::Instantiate(outCheck->gameObject(), outCheck->transform().parent());
    auto* marker = copy ? copy->GetComponent<UISkipBottle>() : nullptr;
    if (!marker) return;
    copy->transform().SetLocalPosition(engine::Vector3());
    copy->transform().SetLocalRotation(engine::Quaternion::identity());
    marker->Init();
    outChecks.emplace_back(marker);
    marker->Play(position);
}

void GameUIHandler::OnEnergyClick() {}

void GameUIHandler::UserClose() {
    engine::Log::Info("OnClose");
}

void GameUIHandler::UpdateEnergyBar(float) {}
