#include "world/bottles/BottleGlow.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void BottleGlow::Play(eUseful bottle, bool isScaling) {
    SetLook(bottle, isScaling);
    TweenColor();
}

void BottleGlow::Stop(eUseful usefule) {
    SetLook(usefule, false);
}

void BottleGlow::SetLook(eUseful bottle, bool isScaling) {
    if (!BG) return;
    const bool useful = bottle == eUseful::Useful;
    // Opaque: the pulse takes the alpha down again from here.
    BG->SetColor(useful ? engine::Color(0, 1, 0, 1)
                        : (isScaling ? engine::Color(1, 0, 1, 1) : engine::Color(1, 0, 0, 1)));
    const float size = useful && !isScaling ? 0.8f : 1.5f;
    BG->transform().SetLocalScale({size, size, size});
}

void BottleGlow::TweenColor() {
    // One pulse per glow: a new Play replaces the running loop.
    fade_.Kill();
    if (!BG) return;
    engine::Color c = BG->color();
    c.a = 1;
    BG->SetColor(c);
    FadeTo(0.5f);
}

void BottleGlow::FadeTo(float alpha) {
    if (!BG) return;
    // One endless back-and-forth tween: a pulse that never allocates once it runs.
    auto& tw = engine::Tweens::Fade(*BG, alpha, 0.5f);
    tw.SetUnscaled(true);
    tw.SetLoops(-1, engine::LoopType::Yoyo);
    fade_ = tw;
}
