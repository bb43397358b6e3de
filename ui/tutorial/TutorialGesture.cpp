/*
 * Runs the lesson's hand in a loop: TweenHand resets the hand and starts a sweep or a tap, and the
 * completion callbacks start the next round until the tweens are killed. The gesture type is
 * shared state, read when a sweep ends to decide whether slicing is turned on. OnStart has to run
 * before a sweep, since it records the place where sweeps begin. The trail does not follow by
 * itself; UpdateTrailPosition has to be called for each move.
 */
#include "ui/tutorial/TutorialGesture.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/TutorialTweens.h"

using engine::Tweens;

namespace {
constexpr float kSweepShare = 0.45f;

const engine::Color kClear(1, 1, 1, 0);
const engine::Color kOpaque(1, 1, 1, 1);

void SetSlicing(bool value) {
    if (GamePlayManager* gpm = GamePlayManager::instance.get()) gpm->OnActiveFingerEffect(value);
}
}  // namespace

void TutorialGesture::OnStart() {
    if (hand) {
        hand->SetEnabled(false);
        handPos = hand->transform().position();
    }
    if (trail) {
        trail->SetSortingLayerName("Ingame");
        trail->SetSortingOrder(99);
    }
    type = TutorialGestureType::slice;
}

void TutorialGesture::OnActive(bool value) {
    // Cleared even when switching on; TweenHand or SetType sets the gesture afterwards. A sweep
    // that ends in between then leaves slicing alone.
    type = TutorialGestureType::none;
    if (hand) hand->SetEnabled(value);
    if (trail) trail->gameObject().SetActive(value);
    if (!value && GamePlayManager::instance) {
        KillOwnTweens();
        SetSlicing(false);
    }
}

void TutorialGesture::KillOwnTweens() {
    if (!hand) return;
    // The fade runs on the image and the move on its transform, so both have to be killed; either
    // one left over could carry the loop on.
    Tweens::Kill(*hand);
    Tweens::Kill(hand->transform());
}

void TutorialGesture::UpdateTrailPosition() {
    if (!hand || !hand->enabled() || !trail) return;
    trail->transform().SetPosition(hand->transform().position() + engine::Vector3(0, 0.5f, 0));
}

engine::Routine TutorialGesture::PlayHandGesture(float delay, engine::Vector3 position,
                                                 TutorialGestureType gesture, float distance) {
    co_await engine::WaitForSecondsRealtime(delay);
    // Only a sweep needs the trail. For a tap, TweenHand switches the hand on itself.
    if (gesture == TutorialGestureType::slice) {
        if (hand) hand->SetEnabled(true);
        if (trail) trail->gameObject().SetActive(true);
    }
    TweenHand(1, gesture, position, distance);
}

void TutorialGesture::TweenHand(float duration, TutorialGestureType gesture,
                                const engine::Vector3& position, float distance) {
    type = gesture;
    if (!hand) return;
    KillOwnTweens();
    if (gesture == TutorialGestureType::touch) {
        hand->SetEnabled(true);
        hand->transform().SetPosition(position);
        engine::Color c = hand->color;
        c.a = 0;
        hand->color = c;
        TouchTween(duration, kClear, distance);
    } else if (gesture == TutorialGestureType::slice) {
        // A sweep begins at the recorded place and ignores the position and distance passed in;
        // those serve the tap.
        hand->transform().SetPosition(handPos);
        hand->color = kClear;
        SliceTween(duration, kClear);
    }
}

void TutorialGesture::SliceTween(float duration, const engine::Color& color) {
    if (!hand) return;
    const engine::Vector3 to = handDestination ? handDestination->position() : handPos;
    // At a duration of 1 a round waits 1 second, sweeps and fades in for 0.45, then fades out for
    // 1: 2.45 seconds. With no destination the hand fades in on the spot.
    tutorial_tweens::ColorGraphic(*hand, kOpaque, duration * kSweepShare).SetDelay(duration);
    Tweens::Move(hand->transform(), to, duration * kSweepShare)
        .SetDelay(duration)
        .OnComplete([self = engine::Ref<TutorialGesture>(this), duration, color] {
            if (!self || !self->hand) return;
            // Read now rather than at the start, because the type may have changed while the hand
            // was moving.
            if (self->type == TutorialGestureType::slice) SetSlicing(true);
            tutorial_tweens::ColorGraphic(*self->hand, color, duration)
                .OnComplete([self, duration, color] {
                    if (!self || !self->hand) return;
                    self->hand->transform().SetPosition(self->handPos);
                    self->SliceTween(duration, color);
                });
        });
}

void TutorialGesture::TouchTween(float duration, const engine::Color& color, float distance) {
    if (!hand) return;
    engine::Transform& t = hand->transform();
    // Kept from before the rise, so the way down ends at the starting height and rounds do not
    // drift.
    const float y = t.position().y;
    tutorial_tweens::ColorGraphic(*hand, kOpaque, duration).SetUnscaled(true);
    Tweens::MoveY(t, y + distance, duration)
        .SetUnscaled(true)
        .OnComplete([self = engine::Ref<TutorialGesture>(this), duration, color, distance, y] {
            if (!self || !self->hand) return;
            tutorial_tweens::ColorGraphic(*self->hand, color, duration);
            Tweens::MoveY(self->hand->transform(), y, duration)
                .SetUnscaled(true)
                .OnComplete([self, duration, color, distance] {
                    if (!self || !self->hand) return;
                    // One more duration passes before the next tap: at a duration of 1, a round is
                    // 1 up, 1 down and 1 more, 3 seconds in all.
                    tutorial_tweens::ColorGraphic(*self->hand, color, duration)
                        .SetUnscaled(true)
                        .OnComplete([self, duration, color, distance] {
                            if (self) self->TouchTween(duration, color, distance);
                        });
                });
        });
}

void TutorialGesture::SetActiveTrail(bool value) {
    if (trail) trail->gameObject().SetActive(value);
}

engine::Routine TutorialGesture::SetActiveTrail(float delay, bool value) {
    co_await engine::WaitForSecondsRealtime(delay);
    SetActiveTrail(value);
}
