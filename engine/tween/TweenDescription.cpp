/*
 * Picks the object a described tween plays on and hands the stored values to ValueTween, as a path
 * move or a value tween.
 */
#include "engine/tween/TweenDescription.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenDescription::SetTarget(GameObject* target) {
    target_ = Ref<GameObject>(target);
}

GameObject& TweenDescription::target() const {
    GameObject* t = target_.get();
    return t ? *t : gameObject();
}

Tween* TweenDescription::Play() {
    GameObject& on = target();
    return kind == TweenDescriptionKind::Move ? ValueTween::MoveTo(on, values)
                                              : ValueTween::ValueTo(on, values);
}

std::optional<float> TweenDescription::Time() const {
    if (!values.Has("time")) return std::nullopt;
    // A negative time, stored or from this -1 fallback, reads as no time at all, while 0 is kept.
    const float t = values.Float("time", -1.0f);
    if (t < 0) return std::nullopt;
    return t;
}

TweenDescription* TweenDescription::Find(const GameObject& source, std::string_view name) {
    for (TweenDescription* d : source.GetComponents<TweenDescription>())
        if (d->tweenName == name) return d;
    return nullptr;
}

}  // namespace engine
