/*
 * Plays overlapping camera shakes on separate tween layers. A request first writes its strength to
 * animator, because extra layers copy their settings from it, and Replay then takes an idle layer,
 * else a new one, else the one started longest ago. PlayOn notes the layer's rest in started_ and
 * starts the tween. Once per frame LateUpdate puts finished layers back at that rest and drops
 * them, and BoundOffset shifts the camera to limit the sum of those still running.
 */
#include "world/effects/CameraEffect.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/tween/MyTweenPosition.h"

namespace {

using engine::Vector3;

bool Busy(const MyTweenPosition& layer) {
    return engine::Tweens::IsTweening(layer.transform());
}

void SetPositionOf(MyTweenPosition& layer, const Vector3& p) {
    if (layer.isLocalTransform)
        layer.transform().SetLocalPosition(p);
    else
        layer.transform().SetPosition(p);
}

Vector3 PositionOf(const MyTweenPosition& layer) {
    return layer.isLocalTransform ? layer.transform().localPosition()
                                  : layer.transform().position();
}

// An extra layer moves as the camera's own tween does, from its rest at local zero.
void CopySettings(const MyTweenPosition& from, MyTweenPosition& to) {
    to.from = from.from;
    to.to = from.to;
    to.duration = from.duration;
    to.loop = from.loop;
    to.sequances = from.sequances;
    to.pingPong = from.pingPong;
    to.multiper = from.multiper;
    to.isLocalTransform = true;
}

}  // namespace

void CameraEffect::Shake(float power, float timeShake) {
    if (!animator) return;
    animator->multiper = power;
    animator->duration = timeShake;
    Replay();
}

void CameraEffect::BoomEffect() {
    if (!animator) return;
    animator->multiper = 1;
    Replay();
}

void CameraEffect::Replay() {
    MyTweenPosition* layer = IdleLayer();
    if (!layer) layer = AddLayer();
    if (!layer) layer = OldestLayer();
    if (layer) PlayOn(*layer);
}

engine::Routine CameraEffect::WaitBoomEffect() {
    co_await engine::WaitForSeconds(0.5);
}

bool CameraEffect::isShaking() const {
    return !started_.empty();
}

void CameraEffect::PlayOn(MyTweenPosition& layer) {
    // A layer taken while busy (too many overlaps) starts again from its rest.
    const auto running = std::find_if(started_.begin(), started_.end(),
                                      [&](const Layer& l) { return l.tween.get() == &layer; });
    // An idle layer stands at its rest, so its position can be read. One caught in mid-move is
    // displaced, and the rest stored at its earlier start is used instead; otherwise the
    // displacement would become permanent.
    Vector3 rest = PositionOf(layer);
    if (running != started_.end()) {
        rest = running->rest;
        // Killed before the move, so the old tween cannot shift the layer again.
        engine::Tweens::Kill(layer.transform());
        SetPositionOf(layer, rest);
        started_.erase(running);
    }
    if (&layer != animator.get()) CopySettings(*animator, layer);
    started_.push_back({engine::Ref<MyTweenPosition>(&layer), rest});
    layer.Play();
}

// A layer whose tween has ended but which is still in started_ is not idle yet: LateUpdate has
// still to put it back at its rest.
MyTweenPosition* CameraEffect::IdleLayer() {
    const auto idle = [this](MyTweenPosition* layer) {
        return layer && !Busy(*layer) &&
               std::none_of(started_.begin(), started_.end(),
                            [layer](const Layer& l) { return l.tween.get() == layer; });
    };
    if (idle(animator.get())) return animator.get();
    for (const auto& layer : extra_)
        if (idle(layer.get())) return layer.get();
    return nullptr;
}

MyTweenPosition* CameraEffect::AddLayer() {
    std::erase_if(extra_, [](const engine::Ref<MyTweenPosition>& l) { return !l; });
    // The + 1 stands for animator: with 7 extra layers, 7 + 1 reaches kMaxLayers (8) and no more
    // are made.
    if (static_cast<int>(extra_.size()) + 1 >= kMaxLayers) return nullptr;
    // The new layer goes between the camera and its parent, at rest at local zero.
    engine::GameObject& go =
        engine::GameObject::Create("CameraShake" + std::to_string(extra_.size() + 1));
    go.transform().SetParent(transform().parent(), false);
    go.transform().SetLocalPosition({});
    // Local values are kept and the new parent stands at local zero, so the camera does not jump.
    // Each later layer goes in directly above the camera, beneath the earlier ones.
    transform().SetParent(&go.transform(), false);
    auto& layer = go.AddComponent<MyTweenPosition>();
    extra_.emplace_back(&layer);
    return &layer;
}

MyTweenPosition* CameraEffect::OldestLayer() {
    std::erase_if(started_, [](const Layer& l) { return !l.tween; });
    // started_ is in start order, so its front is the oldest, once entries with a destroyed tween
    // are gone.
    return started_.empty() ? animator.get() : started_.front().tween.get();
}

void CameraEffect::LateUpdate() {
    // A finished layer stands exactly at its rest, whatever its tween recorded when it started.
    std::erase_if(started_, [](const Layer& l) {
        if (!l.tween) return true;
        if (Busy(*l.tween)) return false;
        SetPositionOf(*l.tween, l.rest);
        return true;
    });
    // Comes after the clean-up, so that only shakes still running count towards the sum.
    BoundOffset();
}

void CameraEffect::BoundOffset() {
    // Across the view only: the camera looks along z.
    float x = 0, y = 0;
    for (const Layer& l : started_) {
        if (!l.tween) continue;
        const Vector3 offset = PositionOf(*l.tween) - l.rest;
        x += offset.x;
        y += offset.y;
    }
    // Two layers at x offsets 0.2 and 0.15 sum to 0.35, which clamps to 0.25 and gives a
    // correction of -0.10. Within the bound the result is exactly 0, so the tests below need no
    // tolerance.
    const Vector3 correction{std::clamp(x, -kMaxOffset, kMaxOffset) - x,
                             std::clamp(y, -kMaxOffset, kMaxOffset) - y, 0};
    const bool none = correction.x == 0 && correction.y == 0;
    const bool wasNone = correction_.x == 0 && correction_.y == 0;
    if (none && wasNone) return;
    // Read only when a correction begins; during one, the position already contains the previous
    // correction, and the camera would drift.
    if (wasNone) cameraRest_ = transform().localPosition();
    // Back exactly where it stood once the layers are within the bound again.
    transform().SetLocalPosition(none ? cameraRest_ : cameraRest_ + correction);
    correction_ = correction;
}

void CameraEffect::OnDisable() {
    for (const Layer& l : started_) {
        if (!l.tween) continue;
        engine::Tweens::Kill(l.tween->transform());
        SetPositionOf(*l.tween, l.rest);
    }
    started_.clear();
    // With started_ empty the sums are 0, so this takes any remaining correction off the camera.
    BoundOffset();
}
