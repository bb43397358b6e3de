/*
 * Plays tweens and callbacks along one inner timeline. The building methods adopt a tween, give it
 * a start time and lengthen the sequence's own duration to fit. While playing, the base class
 * calls Apply with a loop and progress, which becomes an inner time for Drive; Drive moves members
 * with Goto and fires the callbacks it passes. Members are not advanced on their own clock, and
 * time_ tells Drive which way it is going.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// An endless member would make the sequence infinitely long, so it counts as its delay plus one
// loop: 0.5 and 2 give 2.5.
double MemberLength(const Tween& t) {
    const double full = t.FullDuration();
    return std::isinf(full) ? t.delay() + t.duration() : full;
}
}  // namespace

Sequence::Sequence() : Tween(0) {
    SetEase(Ease::Linear);
    WatchOthers();
}

// Refuses a tween that has started, has ended or already has a parent, and leaves the timeline
// unchanged. The parent set here also turns Restart on the member into a no-op.
bool Sequence::Adopt(Tween& tween) {
    if (&tween == this || tween.parent_ || !tween.IsActive() || tween.started_) {
        Log::Warning("Sequence: a tween can join only one sequence, before it has started");
        return false;
    }
    if (!IsActive()) {
        Log::Warning("Sequence: cannot add to a sequence that has ended");
        return false;
    }
    tween.parent_ = this;
    return true;
}

// The length only grows: in a 3-second sequence, a 4-second tween placed at 2 makes it 6, while a
// half-second one leaves it at 3.
void Sequence::Place(double at, std::shared_ptr<Tween> tween) {
    lastStart_ = at;
    const double end = at + MemberLength(*tween);
    items_.push_back(Item{at, std::move(tween), {}, false});
    SetDuration(static_cast<float>(std::max<double>(duration(), end)));
}

Sequence& Sequence::Append(Tween& tween) {
    if (Adopt(tween)) Place(duration(), tween.shared_from_this());
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (Adopt(tween)) Place(lastStart_, tween.shared_from_this());
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    if (Adopt(tween)) Place(std::max(0.0f, at), tween.shared_from_this());
    return *this;
}

// Everything already placed moves back by the new tween's length: with 2 seconds prepended, items
// at 0 and 3 go to 2 and 5. A Join that follows starts beside the prepended tween.
Sequence& Sequence::Prepend(Tween& tween) {
    if (!Adopt(tween)) return *this;
    const double shift = MemberLength(tween);
    for (auto& item : items_)
        item.start += shift;
    lastStart_ = 0;
    SetDuration(static_cast<float>(duration() + shift));
    items_.insert(items_.begin(), Item{0, tween.shared_from_this(), {}, false});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = duration();
    SetDuration(duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    return InsertCallback(duration(), std::move(cb));
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    lastStart_ = std::max(0.0f, at);
    items_.push_back(Item{lastStart_, nullptr, std::move(cb), false});
    SetDuration(static_cast<float>(std::max<double>(duration(), lastStart_)));
    return *this;
}

bool Sequence::Involves(const Object& target) const {
    if (Tween::Involves(target)) return true;
    for (const auto& item : items_)
        if (item.tween && item.tween->Involves(target)) return true;
    return false;
}

bool Sequence::OtherLost() const {
    for (const auto& item : items_)
        if (item.tween && item.tween->TargetLost()) return true;
    return false;
}

// Goes backwards through the list so that, where several members drive the same value, the first
// one's start value is written last and stays.
void Sequence::RewindMembers() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween && it->tween->IsActive()) it->tween->Rewind();
    }
    time_ = 0;
}

// loop_ is cleared first because the base Rewind may call Apply for loop 0, which would otherwise
// see a loop change and play the old loop to its end.
void Sequence::Rewind() {
    RewindMembers();
    loop_ = 0;
    Tween::Rewind();
}

void Sequence::Drive(double time) {
    const bool forward = time >= time_;
    const auto visit = [&](Item& item) {
        if (!item.tween) {
            if (forward && !item.fired && time >= item.start) {
                item.fired = true;
                Run(item.callback, "sequence");
            }
            return;
        }
        Tween& m = *item.tween;
        if (!m.IsActive()) return;
        const double local = time - item.start;
        // Ahead of its slot a member is left alone; going back, one that has started returns
        // to its start value.
        if (local < 0 && (forward || !m.started_)) return;
        const double clamped = std::clamp(local, 0.0, MemberLength(m));
        if (m.completed_ && forward) return;
        const bool end = m.Goto(clamped, true);
        // Completion is reported here without Finish, which would kill the member and leave
        // nothing to play in the sequence's next loop.
        if (end && forward && !m.completed_) {
            m.completed_ = true;
            m.RunComplete();
        } else if (!end) {
            m.completed_ = false;
        }
    };
    // List order going forward and the reverse going back, so overlapping members undo each other
    // in the opposite order.
    if (forward) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            visit(items_[i]);
    } else {
        for (std::size_t i = items_.size(); i-- > 0;)
            visit(items_[i]);
    }
    time_ = time;
}

// With a 4-second loop and linear ease, a step from 3.9 to 0.1 of the next loop first drives to 4,
// so late callbacks still fire, then rewinds and drives to 0.1. A Yoyo loop turns round where it
// is and needs no rewind.
void Sequence::Apply(int loop, float t) {
    if (loop != loop_) {
        if (loopType() != LoopType::Yoyo) {
            Drive(duration());  // finish the loop that was left, then start over
            RewindMembers();
        }
        loop_ = loop;
    }
    Drive(static_cast<double>(EasedTime(t)) * duration());
}

}  // namespace engine
