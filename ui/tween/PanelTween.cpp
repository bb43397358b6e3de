/*
 * Runs a panel's vertical scale and alpha through tweens set to unscaled time. Opening flattens
 * the object to zero height and grows it to 1, while closing shrinks it from whatever height it
 * has. Both act on the object passed in, or on the component's own object when that is null. Fades
 * act on the own object and kill its running fade before starting another.
 */
#include "ui/tween/PanelTween.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using engine::Tweens;

namespace {
void ScaleY(engine::GameObject& go, float target, float duration, float delay) {
    Tweens::ScaleY(go.transform(), target, duration).SetDelay(delay).SetUnscaled(true);
}

engine::Tween& FadeGraphic(engine::Graphic& g, float alpha, float time) {
    // The closures outlive this call, so they hold a Ref rather than the parameter.
    engine::Ref<engine::Graphic> ref(&g);
    auto& tw = Tweens::To<float>([ref] { return ref->color.a; },
                                 [ref](const float& a) { ref->color.a = a; }, alpha, time);
    // The tween is built from a getter and a setter, which don't name the graphic; the target lets
    // Kill(*graphic) in FadeTo find it.
    tw.SetTarget(g);
    return tw;
}

// A sprite renderer first, else a UI graphic.
void FadeTo(engine::GameObject& go, float alpha, bool fromZero) {
    if (auto* sprite = go.GetComponent<engine::SpriteRenderer>()) {
        if (fromZero) {
            // The colour is copied and written back whole, so only alpha changes and the tint
            // stays.
            auto c = sprite->color();
            c.a = 0;
            sprite->SetColor(c);
        }
        Tweens::Kill(*sprite);
        Tweens::Fade(*sprite, alpha, 0.3f).SetUnscaled(true);
    } else if (auto* graphic = go.GetComponent<engine::Graphic>()) {
        if (fromZero) graphic->color.a = 0;
        Tweens::Kill(*graphic);
        FadeGraphic(*graphic, alpha, 0.3f).SetUnscaled(true);
    }
}
}  // namespace

void PanelTween::OpenTween(float duration, engine::GameObject* go, float delay) {
    engine::GameObject& target = go ? *go : gameObject();
    auto s = target.transform().localScale();
    // Only y is flattened; x and z keep their scale, so the panel unfolds vertically.
    s.y = 0;
    target.transform().SetLocalScale(s);
    ScaleY(target, 1, duration, delay);
}

void PanelTween::CloseTween(float duration, engine::GameObject* go, float delay) {
    ScaleY(go ? *go : gameObject(), 0, duration, delay);
}

void PanelTween::FadeIn() {
    FadeTo(gameObject(), 0.75f, true);
}

void PanelTween::FadeOut() {
    FadeTo(gameObject(), 0.0f, false);
}
