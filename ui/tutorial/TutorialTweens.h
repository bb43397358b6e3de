#pragma once
// Colour fades of UI graphics for the lesson's parts, on real time unless asked otherwise.
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace tutorial_tweens {

// Fades the graphic's alpha to `alpha` in `duration`.
inline engine::Tween& FadeGraphic(engine::Graphic& g, float alpha, float duration) {
    engine::Ref<engine::Graphic> ref(&g);
    auto& tw = engine::Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                                         [ref](const float& a) {
                                             if (ref) ref->color.a = a;
                                         },
                                         alpha, duration);
    tw.SetTarget(g);
    return tw;
}

// Moves the graphic's colour to `to` in `duration`.
inline engine::Tween& ColorGraphic(engine::Graphic& g, const engine::Color& to, float duration) {
    engine::Ref<engine::Graphic> ref(&g);
    auto& tw =
        engine::Tweens::To<engine::Color>([ref] { return ref ? ref->color : engine::Color(); },
                                          [ref](const engine::Color& c) {
                                              if (ref) ref->color = c;
                                          },
                                          to, duration);
    tw.SetTarget(g);
    return tw;
}

}  // namespace tutorial_tweens
