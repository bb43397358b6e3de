/*
 * Moves a tween through its delay and loops and reports its progress to the derived class. Advance
 * adds elapsed time to position_, which counts from the start of the delay; an ordinary step is
 * applied directly, while the first one and the last go through Goto. Both turn the position into
 * a loop number and a progress within it for Apply. Reaching the end leads to Finish, which runs
 * the completion callback and then kills the tween unless that callback restarted it.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Guard.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

// Only -1 means endless; 0 and other negative counts become 1.
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

// Allocated on first use, so a tween with no id or callbacks carries only a pointer. The readers
// check for null instead of calling this.
Tween::Extras& Tween::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

const std::string& Tween::id() const {
    static const std::string none;
    return extras_ ? extras_->id : none;
}

Tween& Tween::SetId(std::string id) {
    extras().id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    target_ = Ref<Object>(const_cast<Object*>(&target));
    hasTarget_ = true;
    return *this;
}

Tween& Tween::OnUpdate(Callback cb) {
    extras().onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(Callback cb) {
    extras().onComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnKill(Callback cb) {
    extras().onKill = std::move(cb);
    return *this;
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7. An endless tween of
// zero length counts as one loop, so it can end.
double Tween::FullDuration() const {
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
    return delay_ + static_cast<double>(duration_) * (loops_ < 0 ? 1 : loops_);
}

// With delay 1 and duration 2, position 6 gives floor(2.5), so 2 loops are complete.
int Tween::CompletedLoops() const {
    if (!started_) return 0;
    if (completed_) return loops_ < 0 ? 1 : loops_;
    if (duration_ <= 0) return 0;
    const int n = static_cast<int>(std::floor((position_ - delay_) / duration_));
    return loops_ < 0 ? n : std::min(n, loops_);
}

void Tween::Run(const Callback& cb, const char* what) {
    if (!cb) return;
    GuardedCall(
        "", [what] { return fmt::format("Tween {} callback", what); }, cb);
}

void Tween::RunUpdate() {
    if (extras_) Run(extras_->onUpdate, "update");
}
void Tween::RunComplete() {
    if (extras_) Run(extras_->onComplete, "complete");
}
void Tween::RunKill() {
    if (extras_) Run(extras_->onKill, "kill");
}

bool Tween::Involves(const Object& target) const {
    return hasTarget_ && target_.get() == &target;
}

// Odd Yoyo loops run backwards, so two loops finish on loop 1 at progress 0, the start value, and
// three finish on loop 2 at progress 1.
void Tween::ApplyEnd(int loop) {
    const bool back = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Apply(loop, back ? 0.0f : 1.0f);
}

// Returns true once the last loop's end is reached. Inside the delay only the position is stored:
// no start, no Apply and no update callback. With no delay, duration 2 and 3 Yoyo loops, position
// 3.5 gives n = 1.75, so loop 1 at 0.75, applied as 0.25.
bool Tween::Goto(double position, bool fireCallbacks) {
    position_ = position;
    if (position < delay_) return false;
    if (!started_) {
        started_ = true;
        Startup();
    }
    const double local = position - delay_;
    bool end = false;
    int loop = 0;
    float t = 1.0f;
    if (duration_ <= 0) {
        loop = loops_ < 0 ? 0 : loops_ - 1;
        end = true;
    } else {
        const double n = local * inverseDuration_;
        // Tested before the floor: at exactly n = 3 of 3 loops, the floor would give loop 3 at
        // progress 0, a loop that does not exist.
        if (loops_ >= 0 && n >= loops_) {
            loop = loops_ - 1;
            end = true;
        } else {
            loop = static_cast<int>(std::floor(n));
            t = static_cast<float>(n - loop);
        }
    }
    if (end) {
        ApplyEnd(loop);
    } else {
        Apply(loop, loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - t : t);
    }
    if (fireCallbacks) RunUpdate();
    return end;
}

bool Tween::Advance(double dt) {
    if (killed_) return false;
    if (TargetLost()) {
        killed_ = true;  // quietly: the callbacks may well touch the lost target
        return false;
    }
    if (paused_ || dt <= 0) return true;
    const double next = position_ + dt;
    if (started_ && duration_ > 0 && next < FullDuration()) {
        // The common step: inside a loop, no start and no end to handle.
        position_ = next;
        const double n = (next - delay_) * inverseDuration_;
        const int loop = static_cast<int>(n);
        const float t = static_cast<float>(n - loop);
        Apply(loop, loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - t : t);
        RunUpdate();
        // Read again because the update callback may have killed the tween.
        return !killed_;
    }
    if (Goto(next, true)) Finish(true);
    return !killed_;
}

// restarted_ is cleared just before the callback, so only a Restart made from inside it keeps the
// tween alive; an earlier one does not count.
void Tween::Finish(bool runComplete) {
    if (killed_) return;
    completed_ = true;
    restarted_ = false;
    if (runComplete) RunComplete();
    if (restarted_) {  // the completion played it again
        restarted_ = false;
        return;
    }
    killed_ = true;
    Ended();
    RunKill();
}

// With `complete`, a tween that never started is started first, as in Goto, and then put at its
// end value. If the target is lost it is killed without being applied.
void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_ && !TargetLost()) {
        if (!started_) {
            started_ = true;
            Startup();
        }
        // An endless tween has no last loop, so it jumps to the end of the one it is playing.
        if (loops_ < 0) {
            ApplyEnd(CompletedLoops());
        } else {
            ApplyEnd(loops_ - 1);
        }
        position_ = loops_ < 0 ? position_ : FullDuration();
        RunUpdate();
        Finish(true);
        return;
    }
    killed_ = true;
    Ended();
    RunKill();
}

// Clearing started_ makes Startup run again on the next play. It does nothing on a killed tween or
// a sequence member.
void Tween::Restart() {
    if (killed_ || parent_) return;
    position_ = 0;
    started_ = false;
    completed_ = false;
    restarted_ = true;
}

// Unlike Restart, this puts the start value back at once and leaves started_ set, so Startup is
// not run again. A tween that never started has nothing to put back.
void Tween::Rewind() {
    if (started_) Apply(0, 0.0f);
    position_ = 0;
    completed_ = false;
}

}  // namespace engine
