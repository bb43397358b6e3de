/*
 * Fades a sprite's alpha through one helper, Run, which the Play forms call with either the fields
 * or their own values. Start finds the renderer, and until rdr is set Play does nothing.
 */
#include "ui/tween/MyTweenAlpha.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void MyTweenAlpha::Start() {
    rdr = engine::Ref<engine::SpriteRenderer>(gameObject().GetComponent<engine::SpriteRenderer>());
    if (playOnAwake) Play(false);
}

void MyTweenAlpha::Stop() {
    if (rdr) engine::Tweens::Kill(*rdr);
}

void MyTweenAlpha::Run(float a, float b, float time, int loops, bool yoyo, Callback done) {
    if (!rdr) return;
    // The old fade goes first, or two tweens would write the same alpha.
    engine::Tweens::Kill(*rdr);
    auto c = rdr->color();
    c.a = a;
    // The fade starts from the current alpha, so `a` must be in place before it is created.
    rdr->SetColor(c);
    auto& tw = engine::Tweens::Fade(*rdr, b, time);
    tw.SetLoops(loops, yoyo ? engine::LoopType::Yoyo : engine::LoopType::Restart);
    if (done) tw.OnComplete(std::move(done));
}

void MyTweenAlpha::Play(bool hideWhenFinish) {
    // A Ref, since the object may be gone when the fade ends.
    engine::Ref<engine::GameObject> go(&gameObject());
    Run(from, to, duration, loop, pingPong, [go, hideWhenFinish] {
        if (hideWhenFinish && go) go->SetActive(false);
    });
}

void MyTweenAlpha::Play(Callback onFinish) {
    Run(from, to, duration, loop, pingPong, std::move(onFinish));
}

void MyTweenAlpha::Play(float fromAlpha, float toAlpha, float time, int loops, bool yoyo) {
    Run(fromAlpha, toAlpha, time, loops, yoyo, nullptr);
}

void MyTweenAlpha::Play(float fromAlpha, float toAlpha) {
    Run(fromAlpha, toAlpha, duration, loop, pingPong, nullptr);
}
