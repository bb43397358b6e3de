/*
 * Runs short scale and alpha effects on pieces that the caller passes in, with no state of its
 * own. Null pieces are ignored, and the completion callbacks hold Refs because a piece can go away
 * while its tween runs.
 */
#include "ui/tween/ImageTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using engine::Tweens;

namespace {
engine::Tween& Alpha(engine::Graphic& g, float alpha, float time) {
    engine::Ref<engine::Graphic> ref(&g);
    auto& tw = Tweens::To<float>([ref] { return ref->color.a; },
                                 [ref](const float& a) { ref->color.a = a; }, alpha, time);
    // Ties the tween to the graphic, so that Kill on the graphic finds it.
    tw.SetTarget(g);
    return tw;
}
}  // namespace

void ImageTween::PunchImage(engine::Transform* img) {
    if (!img) return;
    img->SetLocalScale({1.05f, 1.05f, 1.05f});
    Tweens::Kill(*img, true);
    engine::Ref<engine::Transform> ref(img);
    // Up to 1.2 and back to 1, 0.3 s in all.
    Tweens::Scale(*img, 1.2f, 0.15f).OnComplete([ref] {
        if (ref) Tweens::Scale(*ref, 1.0f, 0.15f);
    });
}

void ImageTween::FadeOut(engine::Graphic* img) {
    if (!img) return;
    img->color = engine::Color::white();
    Tweens::Kill(*img, true);
    engine::Ref<engine::Graphic> ref(img);
    Alpha(*img, 0, 0.5f).SetUnscaled(true).OnComplete([ref] {
        if (!ref) return;
        ref->gameObject().SetActive(false);
        // White again after hiding, so the piece is opaque when it is next activated.
        ref->color = engine::Color::white();
    });
}

void ImageTween::Splash(engine::Graphic* grp) {
    if (!grp) return;
    engine::Ref<engine::Graphic> ref(grp);
    auto& seq = Tweens::NewSequence();
    seq.Append(Alpha(*grp, 0.5f, 0.5f)).Append(Alpha(*grp, 1.0f, 0.5f));
    // Each round takes 1 s and starts the next; a null ref at its end stops the blink.
    seq.SetUnscaled(true).OnComplete([ref] { Splash(ref.get()); });
}

engine::Routine ImageTween::FadeOut(engine::Graphic* img, float delay) {
    // Taken before the wait, so a graphic that goes away meanwhile reaches FadeOut as null.
    engine::Ref<engine::Graphic> ref(img);
    co_await engine::WaitForSeconds(delay);
    FadeOut(ref.get());
}
