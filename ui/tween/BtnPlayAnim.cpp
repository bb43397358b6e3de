/*
 * Keeps a button pulsing with two scale tweens that start each other, tall and then wide. Pointer
 * events pause and resume the running tween instead of restarting it, so the pulse goes on from
 * where it stopped.
 */
#include "ui/tween/BtnPlayAnim.h"

#include "engine/tween/Tweens.h"

using engine::Tweens;

void BtnPlayAnim::Start() {
    isTouchingScreen = false;
    TweenScaleY();
}

void BtnPlayAnim::TweenScaleY() {
    if (!anim) return;
    engine::Ref<BtnPlayAnim> self(this);
    Tweens::Scale(*anim, engine::Vector3(1, 1.15f, 0), tweenTime).OnComplete([self] {
        if (self) self->TweenScaleX();
    });
}

void BtnPlayAnim::TweenScaleX() {
    if (!anim) return;
    engine::Ref<BtnPlayAnim> self(this);
    Tweens::Scale(*anim, engine::Vector3(1.05f, 1, 0), tweenTime).OnComplete([self] {
        if (self) self->TweenScaleY();
    });
}

void BtnPlayAnim::OnPointerDown(engine::PointerEventData&) {
    isTouchingScreen = true;
    if (anim) Tweens::Pause(*anim);
}

void BtnPlayAnim::OnPointerUp(engine::PointerEventData&) {
    // A release without a press seen here is ignored.
    if (!isTouchingScreen) return;
    if (anim) Tweens::Play(*anim);
    isTouchingScreen = false;
}

// Sliding off resumes the pulse but leaves isTouchingScreen set, so OnPointerEnter can pause it
// again.
void BtnPlayAnim::OnPointerExit(engine::PointerEventData&) {
    if (isTouchingScreen && anim) Tweens::Play(*anim);
}

void BtnPlayAnim::OnPointerEnter(engine::PointerEventData&) {
    if (isTouchingScreen && anim) Tweens::Pause(*anim);
}
