/*
 * Wobbles a transform by chaining scale punches, each started when the one before completes. Both
 * PlayJellyEffect forms feed Step, which counts down through a pointer to one of this object's
 * counters and shares punchX and punchY between runs.
 */
#include "ui/tween/JellyEffect.h"

#include "engine/tween/Tweens.h"

void JellyEffect::OnEnable() {
    punchX = {vibrate, 0, 0};
    punchY = {0, vibrate, 0};
    // effectCount is not refilled here, so enabling again after a finished run plays no punch
    // until it is set anew.
    if (startOnAwake) StartRoutine(StartEffect());
}

engine::Routine JellyEffect::StartEffect() {
    co_await engine::WaitForSeconds(delayStart);
    PlayJellyEffect(nullptr);
}

void JellyEffect::PlayJellyEffect(Callback callback) {
    Step(engine::Ref<engine::Transform>(&transform()), dir, &effectCount, std::move(callback));
}

void JellyEffect::PlayJellyEffect(engine::Transform& target, JellyDir axis, int count,
                                  Callback callback) {
    targetCount_ = count;
    Step(engine::Ref<engine::Transform>(&target), axis, &targetCount_, std::move(callback));
}

void JellyEffect::Step(engine::Ref<engine::Transform> target, JellyDir axis, int* count,
                       Callback callback) {
    if (!target) return;
    // A count of zero or less calls back at once, without a punch.
    if (*count <= 0) {
        punchX = {0.5f, 0, 0};
        punchY = {0, 0.5f, 0};
        if (callback) callback();
        return;
    }
    --*count;
    if (axis == JellyDir::vertical && punchX.x > 0) punchX = punchX * -1.0f;
    if (axis == JellyDir::horizontal && punchY.y > 0) punchY = punchY * -1.0f;
    // The main axis shrinks more slowly. For horizontal from 0.5, the first punch is x 0.2 and y
    // about -0.29, the second x 0.08 and y about -0.16.
    if (axis == JellyDir::horizontal) {
        punchX = punchX / 2.5f;
        punchY = punchY / 1.75f;
    } else {
        punchX = punchX / 1.75f;
        punchY = punchY / 2.5f;
    }
    engine::Ref<JellyEffect> self(this);
    engine::Tweens::PunchScale(*target, punchX + punchY, 0.15f, 1, 1.0f)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self, target, axis, count, callback = std::move(callback)] {
            // count points into this object, so it may be used just while self is alive.
            if (self) self->Step(target, axis, count, callback);
        });
}
