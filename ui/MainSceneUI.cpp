/*
 * Runs the main menu from two kinds of input: events from the user record and the stamina counter,
 * which rewrite the labels, and button clicks, which open popups or start a level. OnEnable binds
 * the coin handler, then Start binds the rest and builds the level grid; both stop early when
 * there is no user record. Buttons that open a dialog may slide the bars out, and the close events
 * of four dialogs slide them back. isCompleteTween and barsOut are the shared state that keeps
 * those slides from overlapping or repeating.
 */
#include "ui/MainSceneUI.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "app/EkAudioManager.h"
#include "app/Utils.h"
#include "app/ZQSceneManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "online/services/AnalyticsManager.h"
#include "play/BackgroundContainer.h"
#include "ui/GiftContent.h"
#include "ui/PopupParams.h"
#include "ui/UIPopupManager.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/dialogs/UIMoreLive.h"
#include "ui/dialogs/UISetting.h"
#include "ui/hud/HudSound.h"
#include "ui/popups/UIGift.h"
#include "world/effects/ParticleManager.h"

namespace {

// Pads to at least two digits: 7 gives "07", while 125 stays "125". snprintf cuts the text at the
// buffer size instead of writing past it.
std::string TwoDigits(long value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

long Whole(StaminaCounter::TimeSpan ts) {
    return static_cast<long>(ts.count());
}

}  // namespace

void MainSceneUI::OnEnable() {
    if (!UserData::instance) {
        // The title scene was never passed: nothing here works without the record.
        engine::SceneManager::LoadScene("Scene_Login");
        // Leaves coinBound_ false, so OnDisable has nothing to remove.
        return;
    }
    engine::Ref<MainSceneUI> self(this);
    // The handler holds a Ref and tests it before use, so a call that comes after this object is
    // gone does nothing.
    coinToken_ = UserData::instance->changeCoinEvent.Add(*this, [self](int before, int after) {
        if (self) self->UpdateCoin(before, after);
    });
    coinBound_ = true;
}

void MainSceneUI::OnDisable() {
    // The flag tells whether a handler was added at all; clearing it afterwards keeps a second
    // disable from removing the same token again.
    if (coinBound_ && UserData::instance) UserData::instance->changeCoinEvent.Remove(coinToken_);
    coinBound_ = false;
}

void MainSceneUI::Start() {
    // OnEnable has already asked for the login scene in this case, and the code below reads the
    // record.
    if (!UserData::instance) return;
    if (EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlayMusic(MusicName::Menu, 1.0f);
    isCompleteTween = true;
    if (unlimitedLive) unlimitedLive->gameObject().SetActive(false);
    engine::Ref<MainSceneUI> self(this);
    // The stamina handlers are bound here rather than in OnEnable, and OnDisable takes off only
    // the coin handler.
    StaminaCounter::upTimeLb.Add(*this, [self](StaminaCounter::TimeSpan ts) {
        if (self) self->UpdateTimeLb(ts);
    });
    StaminaCounter::fullTime.Add(*this, [self] {
        if (self) self->FullTimeLable();
    });
    StaminaCounter::upUnlimitedLb.Add(*this, [self](StaminaCounter::TimeSpan ts) {
        if (self) self->UpdateUnlimitedLb(ts);
    });
    StaminaCounter::lifeLb.Add(*this, [self] {
        if (self) self->UpLifeLb();
    });
    UserData& user = *UserData::instance;
    // Fills the labels from the record now; the handlers above change them only when their events
    // fire.
    if (coinLb) coinLb->text = std::to_string(user.coin);
    if (liveLb) liveLb->text = std::to_string(user.stamina);
    if (bg) bg->LoadBg(static_cast<Background>(Utils::rand().Next(1, 10)));
    if (user.stamina <= 0) user.stamina = 0;
    BuildLevelGrid();
    BindCloseEvents();
    if (ParticleManager::IsInstanceValid()) ParticleManager::Instance()->ResetAll();
    AnalyticsManager::LogEvent(AnalyticEventID::open_scene, AnalyticParam::name,
                               std::string("MainMenu"));
}

// Makes a button from the template for each level record and stores the level in the copy's name,
// which OnLevelClick parses back. Giving the copies another name would break the level launch.
void MainSceneUI::BuildLevelGrid() {
    if (!levelPrf || !levelPrfGrid || !ZQConfigManager::configLevel) {
        engine::Log::Warning("MainSceneUI: no level table or level button; the grid stays empty");
        return;
    }
    engine::Ref<MainSceneUI> self(this);
    for (const ConfigLevelRecord& record : ZQConfigManager::configLevel->Records()) {
        engine::GameObject* copy = engine::Instantiate(*levelPrf, levelPrfGrid.get());
        if (!copy) continue;
        copy->transform().SetLocalScale(engine::Vector3::one());
        copy->SetActive(true);
        const std::string number = std::to_string(record.level);
        copy->SetName(number);
        if (auto* label = copy->GetComponentInChildren<engine::Label>(true)) label->text = number;
        if (auto* button = copy->GetComponent<engine::Button>()) {
            engine::Ref<engine::GameObject> target(copy);
            button->onClick.AddListener([self, target] {
                if (self && target) self->OnLevelClick(*target);
            });
        }
    }
}

// One handler serves all four dialogs. It need not know whether a dialog moved the bars, as
// CloseTweenUIPartition does nothing while they are in.
void MainSceneUI::BindCloseEvents() {
    engine::Ref<MainSceneUI> self(this);
    const auto close = [self] {
        if (self) self->CloseTweenUIPartition();
    };
    UIEnterGameDlg::closeEvt.Add(*this, close);
    UIMoreLive::closeEvt.Add(*this, close);
    UISetting::closeEvt.Add(*this, close);
    UIGift::closeEvt.Add(*this, close);
}

void MainSceneUI::UpdateCoin(int before, int after) {
    engine::Log::Info("Update coin " + std::to_string(before) + " - " + std::to_string(after));
    if (coinLb) coinLb->text = std::to_string(after);
}

// Shows minutes and seconds: 754 gives 754 / 60 = 12 and 754 % 60 = 34, so "12:34". The minutes
// wrap at 60, so whole hours do not appear.
void MainSceneUI::UpdateTimeLb(StaminaCounter::TimeSpan ts) {
    if (!timeLb) return;
    const long seconds = Whole(ts);
    timeLb->text = TwoDigits((seconds / 60) % 60) + ":" + TwoDigits(seconds % 60);
}

// Swaps the lives number for the unlimited image, even without a time label, and shows hours and
// minutes: 5430 gives 1 and 90 % 60 = 30, so "1:30". FullTimeLable swaps the two back.
void MainSceneUI::UpdateUnlimitedLb(StaminaCounter::TimeSpan ts) {
    if (liveLb) liveLb->gameObject().SetActive(false);
    if (unlimitedLive) unlimitedLive->gameObject().SetActive(true);
    if (!timeLb) return;
    const long seconds = Whole(ts);
    timeLb->text = std::to_string(seconds / 3600) + ":" + TwoDigits((seconds / 60) % 60);
}

void MainSceneUI::FullTimeLable() {
    if (unlimitedLive) unlimitedLive->gameObject().SetActive(false);
    if (liveLb) liveLb->gameObject().SetActive(true);
    // Needs a stamina of at least 5; at 4 the label keeps its last text.
    if (timeLb && UserData::instance && UserData::instance->stamina > 4) timeLb->text = "Full";
}

void MainSceneUI::UpLifeLb() {
    if (liveLb && UserData::instance) liveLb->text = std::to_string(UserData::instance->stamina);
}

void MainSceneUI::OnLevelClick(engine::GameObject& levelButton) {
    const std::string& name = levelButton.name();
    int level = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // from_chars stops at the first character that is not part of the number and still reports
    // success, so "12a" would read as 12; the end check rejects it. An empty name, or a number too
    // large for int, comes back as an error.
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Error("Level button without a level number: " + name);
        return;
    }
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(level), 0.0f);
    if (lvlChoose) lvlChoose->SetActive(false);
    if (UserData::instance) UserData::instance->playingLevel = level;
    UIEnterGameDlg::launchedMode.reset();
}

void MainSceneUI::OnLevelChooseClick(bool isOn) {
    if (lvlChoose) lvlChoose->SetActive(isOn);
}

void MainSceneUI::OnLevelChooseClick() {
    OnLevelChooseClick(true);
}

void MainSceneUI::OnPlayGame(GameMode mode) {
    // Must be tested before OpenTweenUIPartition, which clears the flag when it starts a slide. A
    // press during a slide is ignored.
    if (!isCompleteTween) return;
    OpenTweenUIPartition();
    hud::PlaySound(SoundName::PressButton);
    // The parameter must hold exactly a GameMode, the type PopupParams.h lists for this key; with
    // another type ParamAs returns null and logs a warning.
    UIPopupManager::Show(UIPopupName::UIEnterGame, mode, true, true);
    AnalyticsManager::LogEvent(AnalyticEventID::select_content, AnalyticParam::name,
                               engine::EnumName(mode));
}

void MainSceneUI::OpenFB() {
    UIPopupManager::Show(UIPopupName::UIFacebookFriends, {}, true, true);
}

void MainSceneUI::ActiveUnlimitedLife() {
    StaminaCounter::AddUnlimitedLive(3600);
}

void MainSceneUI::OnClickSetting() {
    hud::PlaySound(SoundName::PressButton);
    UIPopupManager::Show(UIPopupName::UISetting, {}, true, true);
    // Not guarded by isCompleteTween up front: in the middle of a slide the dialog still opens,
    // but the bars get no new move.
    OpenTweenUIPartition();
}

void MainSceneUI::OnClickMoreLive() {
    hud::PlaySound(SoundName::PressButton);
    OpenTweenUIPartition();
    // The lives dialog's close slides the bars back.
    UIPopupManager::Show(UIPopupName::UIMoreLive, {}, true, true);
}

void MainSceneUI::OnShowGift() {
    OpenTweenUIPartition();
    UIPopupManager::Show(UIPopupName::UIGift,
                         std::vector<GiftContent>{GiftContent(Booster::BombShield, 11)}, true,
                         true);
    // The gift sets the shields to 3 rather than adding, so pressing again gives no more.
    // Saved at once, like the level gifts, so a quit right after cannot lose it.
    constexpr int kGiftShields = 3;
    if (UserData* user = UserData::instance.get()) {
        user->SetBoosterAmount(Booster::BombShield, kGiftShields);
        UserData::SaveData();
    }
}

void MainSceneUI::OpenTweenUIPartition() {
    // A request during a slide is dropped, not queued. Slide measures from the current position,
    // so starting midway would leave the bars at a wrong resting place.
    if (!isCompleteTween || barsOut) return;
    barsOut = true;
    Slide(1.0f);
}

void MainSceneUI::CloseTweenUIPartition() {
    // An extra close would push bars that are already in place another two heights inward.
    if (!isCompleteTween || !barsOut) return;
    barsOut = false;
    Slide(-1.0f);
}

// Up for the top bars and down for the bottom group when `direction` is 1; the reverse for -1.
void MainSceneUI::Slide(float direction) {
    // Cleared before the tweens begin, because their completion sets it back to true. All moves
    // last 0.5, so whichever bar finishes first unlocks the next slide.
    isCompleteTween = false;
    engine::Ref<MainSceneUI> self(this);
    bool moving = false;
    const auto move = [&](const engine::Ref<engine::Transform>& bar, float sign) {
        // An unset entry, or a transform that is not a RectTransform, is skipped and does not
        // count as moving.
        auto* rect = bar ? dynamic_cast<engine::RectTransform*>(bar.get()) : nullptr;
        if (!rect) return;
        // The scaled height: a rect 100 high at scale 0.5 counts as 50, so a top bar rises by 2 *
        // 50 = 100 on open and comes down by 100 on close.
        const float height = rect->rect().height * rect->lossyScale().y;
        engine::Tweens::MoveY(*rect, rect->position().y + sign * direction * 2 * height, 0.5f)
            .OnComplete([self] {
                if (self) self->isCompleteTween = true;
            });
        moving = true;
    };
    for (const auto& bar : topBar)
        move(bar, 1.0f);
    for (const auto& bar : bottomCenter)
        move(bar, -1.0f);
    // Without a bar to move, the buttons must not stop answering.
    if (!moving) isCompleteTween = true;
}
