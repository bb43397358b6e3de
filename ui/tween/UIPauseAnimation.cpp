/*
 * Moves a set of buttons between a gathering point and their laid-out places, one staggered
 * sequence per button. The first StartAnim records the layout and hides the buttons at the
 * gathering point, then WakeAnim sends them out. RevertAnim brings them back in the opposite
 * order. canStart links the two directions: WakeAnim clears it and the end of the fold sets it, so
 * StartAnim does nothing while the fan is out.
 */
#include "ui/tween/UIPauseAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

using engine::Tweens;
using engine::Vector3;

namespace {
void SetInteractable(engine::GameObject& go, bool value) {
    if (auto* button = go.GetComponent<engine::Button>()) button->SetInteractable(value);
}
Vector3 Scaled(const Vector3& v, float f) {
    return {v.x * f, v.y * f, v.z * f};
}
}  // namespace

void UIPauseAnimation::SetButtons(bool interactable) {
    if (btnPause) btnPause->SetInteractable(interactable);
    if (btnUnPause) btnUnPause->SetInteractable(interactable);
}

void UIPauseAnimation::CreatePos() {
    // The layout is recorded once; a second pass would store gathered positions and already
    // shrunken scales as the originals.
    if (!posElementUI.empty()) return;
    scaleElementUI.clear();
    for (auto& element : ElementUI) {
        if (!element) continue;
        auto& t = element->transform();
        posElementUI.push_back(t.position());
        // Saved before the shrink below, since both directions multiply this original scale by
        // their own factor.
        scaleElementUI.push_back(t.localScale());
        t.SetLocalScale(Scaled(t.localScale(), normalScale));
    }
}

void UIPauseAnimation::Init() {
    if (isInit) return;
    // Must come before the loop, which moves the buttons away from the places recorded here.
    CreatePos();
    for (auto& element : ElementUI) {
        if (!element) continue;
        if (target) element->transform().SetPosition(target->position());
        element->SetActive(false);
    }
    isInit = true;
}

void UIPauseAnimation::StartAnim() {
    Init();
    if (canStart) WakeAnim();
}

void UIPauseAnimation::Fly(engine::GameObject& element, const Vector3& to, const Vector3& scale,
                           float time, engine::Ease ease, float delay, std::function<void()> done) {
    auto& t = element.transform();
    auto& seq = Tweens::NewSequence();
    // Join runs the scaling alongside the move, so both end together and the sequence completes
    // once for the pair.
    seq.Append(Tweens::Move(t, to, time).SetEase(ease))
        .Join(Tweens::Scale(t, scale, time).SetEase(ease));
    seq.SetDelay(delay).SetUnscaled(true).OnComplete(std::move(done));
}

void UIPauseAnimation::WakeAnim() {
    canStart = false;
    // Pause and resume stay locked during the flight; the last button's arrival unlocks them.
    SetButtons(false);
    if (imgSettings)
        Tweens::Rotate(*imgSettings, {0, 0, 360 * speed}, duration, modeRotate).SetUnscaled(true);
    // The arrays are public and can differ in length, so the shorter one bounds the loop.
    const std::size_t n = std::min(ElementUI.size(), posElementUI.size());
    engine::Ref<UIPauseAnimation> self(this);
    for (std::size_t i = 0; i < n; ++i) {
        if (!ElementUI[i]) continue;
        engine::GameObject& element = *ElementUI[i];
        element.SetActive(true);
        SetInteractable(element, false);
        engine::Ref<engine::GameObject> ref(&element);
        const bool last = i + 1 == n;
        // Button i waits i * delayTime: with four buttons and the defaults, the last leaves at
        // 0.15 s and arrives at 0.45 s.
        Fly(element, posElementUI[i], Scaled(scaleElementUI[i], desiredScale), duration, typeWake,
            delayTime * static_cast<float>(i), [self, ref, last] {
                if (ref) SetInteractable(*ref, true);
                if (last && self) self->SetButtons(true);
            });
    }
}

void UIPauseAnimation::RevertAnim(std::function<void()> callback) {
    // While canStart is true the fan is folded, so the call is ignored and the callback is not
    // run.
    if (!canStart) Revert(std::move(callback));
}

void UIPauseAnimation::Revert(std::function<void()> callback) {
    SetButtons(false);
    if (imgSettings)
        Tweens::Rotate(*imgSettings, {0, 0, -360 * speed}, duration, modeRotate).SetUnscaled(true);
    const std::size_t n = std::min(ElementUI.size(), scaleElementUI.size());
    // With nothing to fold there is no sequence to report the end, so the state and the callback
    // are settled here. It also keeps n - 1 below from wrapping round.
    if (n == 0) {
        canStart = true;
        if (callback) callback();
        return;
    }
    const Vector3 home = target ? target->position() : Vector3();
    const float time = duration * factorDuration;
    int k = 0;
    // Goes from the last button down to 1, as button 0 is handled separately below. The index is
    // unsigned, so the loop must end before it passes zero. With four buttons, 3, 2 and 1 start
    // after 0, 0.05 and 0.10 s; an empty slot still uses up its delay.
    for (std::size_t i = n - 1; i >= 1; --i, ++k) {
        if (!ElementUI[i]) continue;
        engine::Ref<engine::GameObject> ref = ElementUI[i];
        SetInteractable(*ref, false);
        Fly(*ref, home, Scaled(scaleElementUI[i], normalScale), time, typeRevert,
            delayTime * static_cast<float>(k), [ref] {
                if (ref) ref->SetActive(false);
            });
    }
    engine::Ref<UIPauseAnimation> self(this);
    if (!ElementUI[0]) return;
    engine::GameObject& first = *ElementUI[0];
    first.SetActive(true);
    SetInteractable(first, false);
    // Button 0 has the longest delay, 0.15 s for four buttons, so it finishes last and its
    // completion stands for the whole fold.
    Fly(first, home, Scaled(scaleElementUI[0], normalScale), time, typeRevert,
        delayTime * static_cast<float>(n - 1), [self, callback = std::move(callback)] {
            if (self) self->canStart = true;
            // The dialog's hidden step folds with no callback.
            if (callback) callback();
        });
}

void UIPauseAnimation::SetActiveElementUI(int index, bool active) {
    // The index is checked while still signed, before the cast could turn a negative into a huge
    // one.
    if (index < 0 || index >= static_cast<int>(ElementUI.size())) return;
    if (auto& e = ElementUI[static_cast<std::size_t>(index)]) e->SetActive(active);
}

void UIPauseAnimation::DisableAll() {
    for (auto& e : ElementUI)
        if (e) e->SetActive(false);
}

void UIPauseAnimation::EnableAll() {
    for (auto& e : ElementUI)
        if (e) e->SetActive(true);
}
