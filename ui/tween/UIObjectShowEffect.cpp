/*
 * Scales the object to full size from a start scale of 2 for a stamp or 0 for a grow-in, then runs
 * the callback and the particles.
 */
#include "ui/tween/UIObjectShowEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void UIObjectShowEffect::Play(std::function<void()> cb) {
    float start = 0;
    engine::Ease ease = engine::Ease::Unset;
    if (effect == ObjectShowEffect::Stamp) {
        start = 2;
        ease = engine::Ease::InSine;
    } else if (effect != ObjectShowEffect::FadeIn) {
        return;
    }
    transform().SetLocalScale({start, start, start});
    engine::Ref<UIObjectShowEffect> self(this);
    auto& tw = engine::Tweens::Scale(transform(), engine::Vector3::one(), duration);
    if (ease != engine::Ease::Unset) tw.SetEase(ease);
    tw.OnComplete([self, cb = std::move(cb)] {
        // The callback may destroy this component, so self is tested after it.
        if (cb) cb();
        if (self && self->ptc) self->ptc->Play();
    });
}
