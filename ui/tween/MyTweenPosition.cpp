/*
 * Moves an object either from one point to another or through waypoints, in local or world space
 * as isLocalTransform says. Play and Rewind both stop the running move first, then build a new
 * tween whose completion raises onFinish and sets the resting position.
 */
#include "ui/tween/MyTweenPosition.h"

#include "engine/tween/Tweens.h"

using engine::Tweens;
using engine::Vector3;

Vector3 MyTweenPosition::Position() const {
    return isLocalTransform ? transform().localPosition() : transform().position();
}

void MyTweenPosition::SetPosition(const Vector3& p) {
    if (isLocalTransform)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

void MyTweenPosition::Start() {
    oriPos = Position();
    if (playOnAwake) Play();
}

// Also takes the current place as oriPos, so a waypoint run returns to where it was started, not
// to where the object was at Start.
void MyTweenPosition::Stop() {
    Tweens::Kill(transform());
    oriPos = Position();
}

void MyTweenPosition::Play() {
    Stop();
    auto& t = transform();
    engine::Ref<MyTweenPosition> self(this);
    if (sequances.empty()) {
        SetPosition(from);
        auto& move = isLocalTransform ? Tweens::LocalMove(t, to * multiper, duration)
                                      : Tweens::Move(t, to * multiper, duration);
        move.SetLoops(loop, pingPong ? engine::LoopType::Yoyo : engine::LoopType::Restart);
        move.OnComplete([self] {
            if (!self) return;
            self->onFinish.Invoke();
            self->SetPosition(self->to);
        });
        return;
    }
    // One leg per waypoint, each lasting `duration`: three points at 1 s take 3 s. from, to, loop
    // and pingPong play no part here.
    auto& seq = Tweens::NewSequence();
    for (const Vector3& point : sequances)
        seq.Append(isLocalTransform ? Tweens::LocalMove(t, point * multiper, duration)
                                    : Tweens::Move(t, point * multiper, duration));
    seq.OnComplete([self] {
        if (!self) return;
        // Listeners run before the object is put back, so a position they set is overwritten.
        self->onFinish.Invoke();
        self->SetPosition(self->oriPos);
    });
}

void MyTweenPosition::Rewind() {
    // Already at `from`: nothing moves and onFinish is not raised.
    if (Position() == from) return;
    Stop();
    // Starts from `to` wherever the object is now, and ignores the waypoints.
    SetPosition(to);
    auto& t = transform();
    auto& move =
        isLocalTransform ? Tweens::LocalMove(t, from, duration) : Tweens::Move(t, from, duration);
    move.SetLoops(loop, pingPong ? engine::LoopType::Yoyo : engine::LoopType::Restart);
    engine::Ref<MyTweenPosition> self(this);
    move.OnComplete([self] {
        if (!self) return;
        self->onFinish.Invoke();
        self->SetPosition(self->from);
    });
}
