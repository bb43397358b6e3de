/*
 * Pays out a level's coins and animates them into the coin label. Show fills the labels and
 * remembers where the coins start; Shown schedules the exit, adds the coins to the player record
 * and saves it. The subscription made in OnEnable turns a coin change into UpdateCoin, whose
 * CountUp routine launches the flights that raise the label. Without a HUDUIItemFlow parameter
 * nothing is paid and no exit is scheduled.
 */
#include "ui/popups/HUD.h"

#include <cstdio>

#include "app/ZQSceneManager.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/services/AnalyticsManager.h"
#include "ui/UIPopupManager.h"

using engine::Tweens;

namespace {
// The remainder keeps the result to two digits and a possible sign, which fits the buffer: 5 gives
// "05".
std::string TwoDigits(long long v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02lld", v % 100);
    return buf;
}
}  // namespace

void HUD::OnEnable() {
    engine::Log::Info("OnEnable");
    UserData* user = UserData::instance.get();
    // The flag keeps a second enable from subscribing twice, which would run UpdateCoin twice for
    // each change.
    if (!user || subscribed_) return;
    engine::Ref<HUD> self(this);
    coinToken_ = user->changeCoinEvent.Add(*this, [self](int before, int after) {
        if (self) self->UpdateCoin(before, after);
    });
    subscribed_ = true;
}

void HUD::OnDisable() {
    if (subscribed_ && UserData::instance) UserData::instance->changeCoinEvent.Remove(coinToken_);
    // Cleared even when the player record is already gone, so the next OnEnable can subscribe
    // afresh.
    subscribed_ = false;
}

void HUD::Show() {
    engine::Log::Info("Show COIN");
    if (unlimitedLive) unlimitedLive->gameObject().SetActive(false);
    if (const UserData* user = UserData::instance.get()) {
        if (coinLb) coinLb->text = std::to_string(user->coin);
        if (liveLb) liveLb->text = std::to_string(user->stamina);
    }
    // The pointer form of any_cast gives null for another type instead of throwing, and the old
    // position then stays.
    if (const auto* flow = std::any_cast<HUDUIItemFlow>(&parameter)) itemFlowPos = flow->pos;
}

void HUD::Shown() {
    const auto* flow = std::any_cast<HUDUIItemFlow>(&parameter);
    if (!flow) return;
    const int coin = flow->coin;
    StartRoutine(Close());
    engine::Log::Info("Add coin " + std::to_string(coin));
    if (UserData::instance) UserData::instance->AddCoin(coin);
    AnalyticsManager::LogEvent(AnalyticEventID::earn_virtual_currency,
                               {AnalyticsManager::Param(AnalyticParam::value, coin, ""),
                                AnalyticsManager::Param(AnalyticParam::context, 0, "EnGame")});
    if (UserData::instance) UserData::SaveData();
}

engine::Routine HUD::Close() {
    co_await engine::WaitForSeconds(WAIT_FOR_END_ANIM);
    if (ZQSceneManager::IsInstanceValid())
        ZQSceneManager::Instance()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(),
                                                         WAIT_FOR_CLOSE);
    UIPopupManager::HideAll(nullptr);
}

void HUD::UpdateCoin(int before, int after) {
    // Stopping the earlier count keeps two routines from launching coins at once.
    if (coinCoroutine) StopRoutine(coinCoroutine);
    coinCoroutine = {};
    engine::Log::Info("UpdateCoin " + std::to_string(before) + " -> " + std::to_string(after));
    coinCoroutine = StartRoutine(CountUp(coinLb, before, after, 0));
}

void HUD::UpdateGem(int before, int after) {
    if (gemCoroutine) StopRoutine(gemCoroutine);
    gemCoroutine = StartRoutine(CountUp(gemLb, before, after, 1));
}

engine::GameObject* HUD::ReadyCoin(engine::Transform* container) {
    if (!container || container->childCount() == 0) return nullptr;
    // A landed coin is deactivated by FlyCoin, which is what makes it available here again; a copy
    // is made only when all are in flight.
    for (engine::Transform* child : container->children())
        if (!child->gameObject().activeSelf()) return &child->gameObject();
    engine::GameObject* copy = engine::Instantiate(container->GetChild(0)->gameObject(), container);
    if (copy) copy->transform().SetLocalScale(engine::Vector3::one());
    return copy;
}

void HUD::FlyCoin(engine::GameObject& coin, std::function<void()> arrived) {
    coin.SetActive(true);
    auto& t = coin.transform();
    t.SetPosition(itemFlowPos);
    const engine::Vector3 target = coinIcon ? coinIcon->position() : itemFlowPos;
    auto& seq = Tweens::NewSequence();
    // Both axes take the same second but ease differently, so the coin follows a curve instead of
    // a straight line.
    seq.Append(Tweens::MoveX(t, target.x, 1.0f).SetEase(engine::Ease::OutSine))
        .Join(Tweens::MoveY(t, target.y, 1.0f).SetEase(engine::Ease::InSine));
    engine::Ref<engine::GameObject> ref(&coin);
    seq.OnComplete([ref, arrived = std::move(arrived)] {
        // The label is updated first and does not depend on the coin still existing.
        arrived();
        if (ref) ref->SetActive(false);
    });
}

engine::Routine HUD::CountUp(engine::Ref<engine::Label> label, int start, int end, int kind) {
    if (label) label->text = std::to_string(start);
    // Integer division drops the remainder, so the last coin sets the end value outright. From 100
    // to 150 the step is 7: six coins bring the label to 142 and the seventh to 150.
    const int step = (end - start) / NUM_TWEEN;
    // Shared with the flights, which may land after this routine has ended.
    auto shown = std::make_shared<int>(start);
    for (int i = 0; i < NUM_TWEEN; ++i) {
        if (kind == 0) {
            if (engine::GameObject* coin = ReadyCoin(coinSpr.get())) {
                const bool last = i == NUM_TWEEN - 1;
                FlyCoin(*coin, [label, shown, step, end, last] {
                    *shown = last ? end : *shown + step;
                    if (label) label->text = std::to_string(*shown);
                });
            }
        }
        // Spreads the launches over NUM_TWEEN_TIME; flights overlap, as each lasts longer than the
        // gap.
        co_await engine::WaitForSeconds(NUM_TWEEN_TIME / NUM_TWEEN);
    }
    // Drops the handle of the finished routine, so a later update does not try to stop it.
    if (kind == 0)
        coinCoroutine = {};
    else
        gemCoroutine = {};
}

// Minutes and seconds only: 125 seconds gives "02:05".
void HUD::UpdateTimeLb(std::chrono::seconds time) {
    if (!timeLb) return;
    const long long s = time.count();
    timeLb->text = TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

// Swaps the life count for the unlimited mark and shows hours and minutes: 5400 seconds gives
// "1:30".
void HUD::UpdateUnlimitedLb(std::chrono::seconds time) {
    if (liveLb) liveLb->gameObject().SetActive(false);
    if (unlimitedLive) unlimitedLive->gameObject().SetActive(true);
    if (!timeLb) return;
    const long long s = time.count();
    timeLb->text = std::to_string(s / 3600 % 24) + ":" + TwoDigits(s / 60 % 60);
}

// Undoes the swap made by UpdateUnlimitedLb. "Full" is written only from 5 stamina upward; below
// that the time label keeps its text.
void HUD::FullTimeLable() {
    if (unlimitedLive) unlimitedLive->gameObject().SetActive(false);
    if (liveLb) liveLb->gameObject().SetActive(true);
    const UserData* user = UserData::instance.get();
    if (timeLb && user && user->stamina > 4) timeLb->text = "Full";
}

void HUD::UpLifeLb() {
    if (liveLb && UserData::instance) liveLb->text = std::to_string(UserData::instance->stamina);
}
