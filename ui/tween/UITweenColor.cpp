/*
 * Runs one colour tween per image, on the object's own image and on the listed children. The
 * public Play and Revert calls all pass through Run, which stops what is running, sets the start
 * colour and starts the new tweens. Only the main image's tween can carry a completion step, which
 * calls back and may then restore the colour read in Awake.
 */
#include "ui/tween/UITweenColor.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::Image;

namespace {
engine::Tween& ColorTween(Image& img, const Color& target, float time) {
    engine::Ref<Image> ref(&img);
    auto& tw = engine::Tweens::To<Color>([ref] { return ref->color; },
                                         [ref](const Color& c) { ref->color = c; }, target, time);
    // Ties the tween to its image so that Stop can kill it by that image.
    tw.SetTarget(img);
    return tw;
}
}  // namespace

Image* UITweenColor::MainImage() {
    // Looked up on first use, because a caller may reach Play or Stop before Start has run.
    if (!mainImg) mainImg = engine::Ref<Image>(gameObject().GetComponent<Image>());
    return mainImg.get();
}

void UITweenColor::Awake() {
    // Read here, not at Start: the popup manager plays the background the moment it is
    // first activated, before its Start.
    if (Image* img = MainImage()) oriColor = img->color;
}

void UITweenColor::Start() {
    MainImage();
    if (playOnAwake) Play(nullptr);
}

void UITweenColor::Stop() {
    if (Image* img = MainImage()) {
        // Killed before the colour is written, so that no running tween paints over the white.
        engine::Tweens::Kill(*img);
        img->color = Color::white();
    }
    for (auto& child : childs) {
        if (!child) continue;
        engine::Tweens::Kill(*child);
        child->color = Color::white();
    }
}

void UITweenColor::Run(const Color& a, const Color& b, float time, int loops, bool yoyo,
                       Callback cb, bool withCompletion) {
    // Without this, an earlier tween would go on writing the same colour alongside the new one.
    Stop();
    const auto type = yoyo ? engine::LoopType::Yoyo : engine::LoopType::Restart;
    if (!excluseMainImg) {
        if (Image* img = MainImage()) {
            img->color = a;
            auto& tw = ColorTween(*img, b, time).SetLoops(loops, type).SetUnscaled(true);
            // The callback hangs on the main image alone: with excluseMainImg set, or with no
            // image, it is not called.
            if (withCompletion) {
                engine::Ref<UITweenColor> self(this);
                tw.OnComplete([self, cb = std::move(cb)] {
                    if (cb) cb();
                    // Checked after the callback, which may have destroyed the component or its
                    // image.
                    if (self && self->returnToOriginalColor && self->mainImg)
                        self->mainImg->color = self->oriColor;
                });
            }
        }
    }
    for (auto& child : childs) {
        if (!child) continue;
        child->color = a;
        ColorTween(*child, b, time).SetLoops(loops, type).SetUnscaled(true);
    }
}

void UITweenColor::Play(Callback cb) {
    Run(from, to, duration, loop, pingPong, std::move(cb), true);
}

void UITweenColor::Revert(Callback cb) {
    Run(to, from, duration, loop, pingPong, std::move(cb), true);
}

void UITweenColor::Play(const Color& fromColor, const Color& toColor, float time, int loops,
                        bool yoyo) {
    // No completion step here, so the image is not put back to oriColor at the end.
    Run(fromColor, toColor, time, loops, yoyo, nullptr, false);
}

void UITweenColor::Play(const Color& fromColor, const Color& toColor) {
    Play(fromColor, toColor, duration, loop, pingPong);
}
