/*
 * Keeps the life count and countdown current through StaminaCounter's events, and runs the refill
 * as a chain of callbacks. OnClickRefill shrinks the count, GrowLabels writes the new one and
 * grows it back, PlayHeart plays the burst, and OpenPreGame ends the chain. A missing label, tween
 * or particle shortens the chain but still leads to the pre-game dialog. refilling_ guards the
 * chain against a second press until the next Show.
 */
#include "ui/dialogs/UIMoreLive.h"

#include <cstdio>
#include <string>

#include "data/UserData.h"
#include "engine/tween/Tweens.h"
#include "ui/UIPopupManager.h"
#include "ui/hud/HudSound.h"
#include "ui/tween/MyTweenScale.h"
#include "world/effects/ParticleManager.h"

namespace {

int Lives() {
    return UserData::instance ? UserData::instance->stamina : 0;
}

void ShowObject(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

}  // namespace

void UIMoreLive::Show() {
    refilling_ = false;
    if (liveLb) liveLb->text = std::to_string(Lives());
    if (refillCost) refillCost->text = "9";
    // Refill and send share one place: at 0 lives the refill button shows, from 1 life on the send
    // button. Missing user data counts as 0 lives.
    refill = Lives() <= 0;
    ShowObject(btnRefill, refill);
    ShowObject(btnSendLive, !refill);
    // Show runs at every opening, so the flag keeps the handlers from being added twice.
    if (!subscribed_) {
        subscribed_ = true;
        engine::Ref<UIMoreLive> self(this);
        StaminaCounter::upTimeLb.Add(*this, [self](StaminaCounter::TimeSpan ts) {
            if (self) self->UpdateTimeLb(ts);
        });
        StaminaCounter::fullTime.Add(*this, [self] {
            if (self) self->FullTimeLable();
        });
        StaminaCounter::lifeLb.Add(*this, [self] {
            if (self) self->UpLifeLb();
        });
    }
    if (timeLb && Lives() > 4) timeLb->text = "Full Lives";
}

void UIMoreLive::OnClickRefill() {
    // One celebration per showing, however many fingers pressed.
    if (refilling_) return;
    refilling_ = true;
    ShowObject(btnRefill, false);
    ShowObject(btnSendLive, true);
    // Both buttons have been switched by now, so the refill cannot be pressed again while the
    // labels animate.
    StaminaCounter::UpdateStamina(5);
    if (!liveLb) {
        OpenPreGame();
        return;
    }
    engine::Ref<UIMoreLive> self(this);
    // The count is replaced at scale 0, where the change of digits cannot be seen.
    engine::Tweens::Scale(liveLb->transform(), 0.0f, 0.15f).OnComplete([self] {
        if (self) self->GrowLabels();
    });
}

void UIMoreLive::GrowLabels() {
    if (!liveLb) return;
    UpLifeLb();
    if (timeLb)
        if (auto* grow = timeLb->GetComponent<MyTweenScale>()) grow->Play([] {});
    engine::Ref<UIMoreLive> self(this);
    // The heart waits for the end of the growth when the label has a tween.
    if (auto* grow = liveLb->GetComponent<MyTweenScale>()) {
        grow->Play([self] {
            if (self) self->PlayHeart();
        });
        return;
    }
    // Without a tween nothing else would bring the label back from scale 0.
    liveLb->transform().SetLocalScale(engine::Vector3::one());
    PlayHeart();
}

// The heart bursts where the count is; the pre-game dialog opens from its callback, once the
// burst has had its moment.
void UIMoreLive::PlayHeart() {
    constexpr float kHeartDelay = 1.5f;
    using Type = ParticleManager::ParticleType;
    engine::Transform* parent = liveLb ? liveLb->transform().parent() : nullptr;
    if (parent && ParticleManager::IsInstanceValid() &&
        ParticleManager::Instance()->GetParticle(Type::Heart)) {
        ParticleManager::Instance()->Play(Type::Heart, engine::Vector3(), parent, kHeartDelay,
                                          &UIMoreLive::OpenPreGame);
        return;
    }
    // Without the particle the dialog still opens after the same pause.
    StartRoutine([](float delay) -> engine::Routine {
        // Waits in real time, so a changed time scale does not stretch the pause.
        co_await engine::WaitForSecondsRealtime(delay);
        OpenPreGame();
    }(kHeartDelay));
}

void UIMoreLive::OpenPreGame() {
    // The refill leads on to the pre-game dialog of the last chosen mode.
    UIPopupManager::Show(UIPopupName::UIEnterGame, {}, true, false);
}

void UIMoreLive::OnGoHome() {
    hud::PlaySound(SoundName::PressButton);
    UIPopupManager::Hide(
        dialogName, [] {}, true);
    ActiveCloseEvt();
}

void UIMoreLive::ActiveCloseEvt() {
    closeEvt.Invoke();
}

void UIMoreLive::UpdateTimeLb(StaminaCounter::TimeSpan ts) {
    if (!timeLb) return;
    const long seconds = static_cast<long>(ts.count());
    char text[16];
    // Minutes wrap at the hour: 125 s gives 02:05, and 3725 s gives 02:05 as well.
    std::snprintf(text, sizeof text, "%02ld:%02ld", (seconds / 60) % 60, seconds % 60);
    timeLb->text = text;
}

void UIMoreLive::UpLifeLb() {
    if (liveLb) liveLb->text = std::to_string(Lives());
}

void UIMoreLive::FullTimeLable() {
    if (liveLb) {
        liveLb->gameObject().SetActive(true);
        // Written as a fixed number, without reading the stored stamina.
        liveLb->text = "5";
    }
    if (timeLb && Lives() > 4) timeLb->text = "Full Lives";
}
