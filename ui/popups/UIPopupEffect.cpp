/*
 * Moves a popup in and out by tweening its local position, with one popup size as the distance
 * from the centre. A show first kills what still runs on the transform, puts the popup at its
 * start and then plays a sequence; a hide also kills first but sets off from wherever the popup
 * stands. Finish closes both paths: it puts the motion on unscaled time and hangs the caller's
 * callback on its completion.
 */
#include "ui/popups/UIPopupEffect.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using engine::Tweens;
using engine::Vector3;

engine::Vector2 UIPopupEffect::PopupSize() const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    // Without a RectTransform the size is zero, so GetPos yields the centre whatever the
    // direction.
    if (!rect) return {0, 0};
    const auto r = rect->rect();
    return {r.width, r.height};
}

namespace {
// Runs `done` (when set) once the tween completes.
void Finish(engine::Tween& tween, UIPopupEffect::Callback done) {
    tween.SetUnscaled(true).OnComplete([done = std::move(done)] {
        if (done) done();
    });
}
}  // namespace

Vector3 PopupEffectPosition::GetPos(MoveDirection dir) const {
    const auto size = PopupSize();
    switch (dir) {
        case MoveDirection::Left:
            return {-size.x, 0, 0};
        case MoveDirection::Right:
            return {size.x, 0, 0};
        case MoveDirection::Up:
            return {0, size.y, 0};
        case MoveDirection::Down:
            return {0, -size.y, 0};
    }
    return {};
}

Vector3 PopupEffectPosition::GetDir(MoveDirection dir) {
    switch (dir) {
        case MoveDirection::Left:
            return {1, 0, 0};
        case MoveDirection::Right:
            return {-1, 0, 0};
        case MoveDirection::Up:
            return {0, -1, 0};
        case MoveDirection::Down:
            return {0, 1, 0};
    }
    return {};
}

void PopupEffectPosition::Show(Callback showEvent) {
    auto& t = transform();
    // A show that interrupts a hide (or another show) replaces it.
    Tweens::Kill(t);
    t.SetLocalPosition(GetPos(showDir));
    // From the left with bouncing and the default time, x runs from -width to 50 in 0.4 s, then
    // back to 0 in about 0.13 s.
    const float overshoot = bouncing ? 50.0f : 1.0f;
    auto& seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMove(t, GetDir(showDir) * overshoot, showingTime).SetEase(ease));
    if (bouncing) seq.Append(Tweens::LocalMove(t, Vector3(), showingTime / 3).SetEase(ease));
    // Ties the sequence to the transform, so that the Kill(t) of a later call can find it.
    seq.SetTarget(t);
    Finish(seq, std::move(showEvent));
}

void PopupEffectPosition::Hide(Callback hideEvent) {
    auto& t = transform();
    Tweens::Kill(t);
    Finish(Tweens::LocalMove(t, GetPos(hideDir), showingTime), std::move(hideEvent));
}

void PopupEffectSideMove::Show(Callback showEvent) {
    engine::Log::Info("Popup move down");
    auto& t = transform();
    Tweens::Kill(t);
    t.SetLocalPosition({0, PopupSize().y, 0});
    auto& seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveY(t, 0, 0.5f))
        .Append(Tweens::LocalMoveY(t, 5, 0.1f))
        .Append(Tweens::LocalMoveY(t, 0, 0.1f));
    seq.SetTarget(t);
    Finish(seq, std::move(showEvent));
}

void PopupEffectSideMove::Hide(Callback hideEvent) {
    auto& t = transform();
    Tweens::Kill(t);
    Finish(Tweens::LocalMoveY(t, -PopupSize().y, 0.5f), std::move(hideEvent));
}
