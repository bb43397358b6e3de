/*
 * Moves a displayed score toward the reported one, a point at a time. Score events only store the
 * target; one endless routine compares it with the displayed value and updates the label and icon.
 * Init must run first, as it subscribes and starts that routine.
 */
#include "ui/hud/UIHubGameScore.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "play/ScoreManager.h"
#include "ui/tween/ImageTween.h"

void UIHubGameScore::Init() {
    // Ends the stepping of an earlier Init; two routines together would count at double speed.
    StopAllRoutines();
    passScore = 2147483647;
    // Once for the widget's life: a replayed level must not add a second handler.
    if (!subscribed_) {
        engine::Ref<UIHubGameScore> self(this);
        ScoreManager::Instance().changeScoreEvent.Add(*this, [self](int value) {
            if (self) self->ChangeScoreEvent(value);
        });
        subscribed_ = true;
    }
    StartRoutine(Stepping());
    if (checkImg) checkImg->SetEnabled(false);
    // The new component is stored back because later punches use this reference.
    if (scoreImg && !dynamic_cast<engine::RectTransform*>(scoreImg.get()))
        scoreImg = engine::Ref<engine::Transform>(
            &scoreImg->gameObject().AddComponent<engine::RectTransform>());
}

void UIHubGameScore::OnDestroy() {
    subscribed_ = false;
}

void UIHubGameScore::ChangeScoreEvent(int newScore) {
    score = static_cast<float>(newScore);
}

void UIHubGameScore::SetScore(float value) {
    if (!scoreLabel || !scoreLabel->isActiveAndEnabled()) return;
    scoreLabel->text = std::to_string(static_cast<long long>(std::lround(value)));
}

engine::Routine UIHubGameScore::Stepping() {
    for (;;) {
        co_await engine::WaitForSeconds(0.2);
        // The displayed value starts at -1, so a score of 0 still takes one step and writes "0"; a
        // score of 3 takes four steps, about 0.8 s.
        if (uiCurScore < score) {
            ImageTween::PunchImage(scoreImg.get());
            uiCurScore += 1;
            SetScore(uiCurScore);
        }
        if (uiCurScore > score) {
            ImageTween::PunchImage(scoreImg.get());
            uiCurScore -= 1;
            SetScore(uiCurScore);
        }
    }
}

void UIHubGameScore::UpdateScoreCheck(int value) {
    // With passScore at the largest int, as Init leaves it, smaller values never bring up the
    // check mark.
    if (value < passScore) return;
    if (scoreLabel) scoreLabel->gameObject().SetActive(false);
    if (checkImg) checkImg->SetEnabled(true);
}

bool UIHubGameScore::OnUpdateProfileInteval(const std::any& param) {
    [[maybe_unused]] engine::Routine unstarted = Stepping();
    return true;
}

void UIHubGameScore::PlayScoreTween() {
    ImageTween::PunchImage(scoreImg.get());
}
