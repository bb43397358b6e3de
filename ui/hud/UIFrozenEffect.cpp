/*
 * Switches a set of overlay images on together and takes them off again, through a colour tween
 * where an image has one and at once where it has none.
 */
#include "ui/hud/UIFrozenEffect.h"

#include "ui/tween/UITweenColor.h"

void UIFrozenEffect::Start() {
    for (auto& obj : objEffect)
        if (obj) obj->SetActive(false);
}

void UIFrozenEffect::Play() {
    for (auto& obj : objEffect) {
        if (!obj) continue;
        obj->SetActive(true);
        if (auto* tween = obj->GetComponent<UITweenColor>()) {
            tween->duration = duration;
            tween->Stop();
        }
    }
}

void UIFrozenEffect::Stop() {
    for (auto& obj : objEffect) {
        if (!obj) continue;
        auto* tween = obj->GetComponent<UITweenColor>();
        if (!tween) {
            obj->SetActive(false);
            continue;
        }
        engine::Ref<engine::GameObject> ref = obj;
        // The image must stay active while its tween runs, so hiding it is left to the callback.
        tween->Play([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}
