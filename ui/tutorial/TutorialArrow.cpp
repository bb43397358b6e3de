/*
 * Places the arrow image beside a target and keeps it swinging through a chain of tweens in which
 * each finished leg starts the opposite one. UpdatePosition is the centre of it: both routines
 * wait in real time and then go through it, and it stores the middle point and the coordinate
 * space before the first leg starts. The swing methods read that state again at each leg, so it
 * has to be set first. The chain has no end of its own; StopTween kills it.
 */
#include "ui/tutorial/TutorialArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tween/PanelTween.h"

using engine::Tweens;

void TutorialArrow::OnActive(bool value) {
    if (arrow) arrow->SetEnabled(value);
}

engine::Routine TutorialArrow::UpdateArrowPos(engine::Vector3 position, float delay, bool scale,
                                              bool local) {
    co_await engine::WaitForSecondsRealtime(delay);
    UpdatePosition(position, scale, local);
}

void TutorialArrow::UpdatePosition(const engine::Vector3& position, bool flipt, bool local) {
    // Set before the swing starts, because Swing and SwingTo choose their units and the kind of
    // move by it.
    localTransform = local;
    OnActive(true);
    Flipt(flipt);
    if (!arrow) return;
    engine::Transform& t = arrow->transform();
    if (localTransform)
        t.SetLocalPosition(position);
    else
        t.SetPosition(position);
    // Middle of the swing, in the space just used. Placed locally at x = 3 with distance 0.5, the
    // first leg goes from 3 to 2.5 and later ones run between 2.5 and 3.5, in the same time each.
    pos = position;
    // Ends the loop of an earlier placement; otherwise two chains would pull the same transform
    // towards different middles.
    StopTween();
    PlayTweenX(kSwingLeg);
    if (tween) tween->OpenTween(0.3f, &arrow->gameObject(), 0);
}

void TutorialArrow::Flipt(bool flipt) {
    // Mirroring x and y together looks like a half turn of the flat picture. The scale goes on
    // this object's transform, not on the image's.
    const float s = flipt ? -1.0f : 1.0f;
    transform().SetLocalScale({s, s, s});
}

float TutorialArrow::Swing() const {
    return localTransform ? distance : BaseTutorialLevel::HudOffset({distance, 0, 0}).x;
}

void TutorialArrow::PlayTweenX(float duration) {
    SwingTo(pos.x - Swing(), duration, false);
}

void TutorialArrow::RevertTweenX(float duration) {
    SwingTo(pos.x + Swing(), duration, true);
}

void TutorialArrow::SwingTo(float x, float duration, bool back) {
    if (!arrow) return;
    engine::Transform& t = arrow->transform();
    auto& tw = localTransform ? Tweens::LocalMoveX(t, x, duration) : Tweens::MoveX(t, x, duration);
    tw.SetEase(engine::Ease::OutSine)
        .SetUnscaled(true)
        .OnComplete([self = engine::Ref<TutorialArrow>(this), duration, back] {
            if (!self) return;
            if (back)
                self->PlayTweenX(duration);
            else
                self->RevertTweenX(duration);
        });
}

void TutorialArrow::PlayTweenY(float duration) {
    SwingYTo(pos.y - Swing(), duration, false);
}

void TutorialArrow::RevertTweenY(float duration) {
    SwingYTo(pos.y + Swing(), duration, true);
}

void TutorialArrow::SwingYTo(float y, float duration, bool back) {
    if (!arrow) return;
    Tweens::MoveY(arrow->transform(), y, duration)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled(true)
        .OnComplete([self = engine::Ref<TutorialArrow>(this), duration, back] {
            if (!self) return;
            if (back)
                self->PlayTweenY(duration);
            else
                self->RevertTweenY(duration);
        });
}

void TutorialArrow::StopTween() {
    if (arrow) Tweens::Kill(arrow->transform());
}

void TutorialArrow::Rotate(float angle) {
    transform().Rotate({0, 0, 1}, angle);
}

engine::Routine TutorialArrow::UpdateArrowPosByCombo(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    OnActive(true);
    const UIComboEffect* combo = engine::FindObjectOfType<UIComboEffect>();
    if (!combo || combo->transform().children().empty()) {
        engine::Log::Warning("Tutorial: no combo display to point at");
        co_return;
    }
    // The check above makes front() valid here. The text's position is a world one, hence the
    // false for local in the call below.
    const engine::Transform* text = combo->transform().children().front();
    UpdatePosition(text->position() + engine::Vector3(kComboSide, 0, 0), false, false);
}
