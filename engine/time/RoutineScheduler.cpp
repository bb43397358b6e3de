/*
 * Keeps a list of running coroutines and resumes each when its wait is over. Start runs a routine
 * up to its first wait; after that Tick, called for a phase, resumes entries in place or asks
 * Ready and hands them to Run. An entry holds a stack of frames, so a routine waiting on a child
 * is its caller one level down. Stops and endings meet in Finish, which destroys the frames but
 * only marks the entry. Compact erases marked entries once depth_ is back to 0, which keeps
 * indexes valid while Run and Tick work.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

// The co_return is what makes this a coroutine with a real frame; without it the function would
// just return no value.
Routine EmptyRoutine() {
    co_return;
}

// Stops in the body, while the members still exist, because destroying frames can call back into
// the scheduler.
RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

// An invalid routine adds no entry and gives an empty handle. The handle is made before Run, since
// running may move the entries and leave `ref` dangling. It refers to the shared status rather
// than the entry, so it stays usable after Compact has erased a routine that ended in its first
// segment.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    const std::size_t index = entries_.size();
    Entry& ref = entries_.emplace_back();
    ref.cold = std::make_unique<Cold>();

    ref.cold->status = std::make_shared<RoutineStatus>();
    ref.cold->status->id = ++nextId_;
    ref.owner = &owner;
    ref.cold->name = std::move(name);
    ref.stack.push_back(routine.Release());
    SyncTop(ref);
    RoutineHandle handle(ref.cold->status);
    ++depth_;
    Run(index);
    --depth_;
    Compact();
    return handle;
}

// Keeps the two waiter counts in step with `kind`, so call it with -1 before `kind` changes and
// with +1 after the new one is set. A count that drifted to zero would make Tick skip a phase that
// still has waiters.
void RoutineScheduler::Track(Entry& e, int delta) {
    if (e.kind == WaitKind::EndOfFrame) endOfFrameWaiters_ += delta;
    if (e.kind == WaitKind::FixedUpdate) fixedWaiters_ += delta;
}

// Drives one entry until its innermost routine really waits, the stack empties or a stop is asked
// for. `topResumed` spares only the first resume; later turns of the loop resume as usual.
void RoutineScheduler::Run(std::size_t index, bool topResumed) {
    Track(entries_[index], -1);
    entries_[index].kind = WaitKind::None;
    // While this is set RequestStop only leaves a flag, so a routine that stops itself does not
    // have its frame destroyed under it.
    entries_[index].running = true;
    for (;;) {
        if (entries_[index].stack.empty() || entries_[index].stopRequested) break;
        Routine::Handle top = entries_[index].stack.back();
        if (!topResumed) top.resume();
        topResumed = false;
        // Looked up again: the routine may have started others, which moves the entries.
        Entry& e = entries_[index];
        auto& promise = top.promise();
        // A failure ends the whole stack: it is logged here and not passed to the calling routine,
        // whose frame Finish destroys along with the rest.
        if (promise.exception) {
            try {
                std::rethrow_exception(promise.exception);
            } catch (const std::exception& ex) {
                Log::Errorf("{} routine{}{} failed: {}", e.owner->TypeName(),
                            e.cold->name.empty() ? "" : " ", e.cold->name, ex.what());
            } catch (...) {
                Log::Errorf("{} routine{}{} failed", e.owner->TypeName(),
                            e.cold->name.empty() ? "" : " ", e.cold->name);
            }
            e.stopRequested = true;
            break;
        }
        // With the stack [A, B], B ending leaves [A], and A is resumed by the next turn of the
        // loop without waiting for another tick.
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            SyncTop(e);
            continue;  // the caller goes on at once
        }
        // The child handle is taken out of the promise, so from here the stack is what destroys
        // it. An empty child adds nothing and the caller is simply resumed.
        if (promise.wait.kind == WaitKind::Child) {
            Routine::Handle child = std::exchange(promise.wait.child, {});
            promise.wait.kind = WaitKind::None;
            if (child) e.stack.push_back(child);
            SyncTop(e);
            continue;
        }
        break;  // waiting
    }
    Entry& e = entries_[index];
    e.running = false;
    if (e.stack.empty() || e.stopRequested) {
        Finish(e);
        return;
    }
    const Routine::Wait& w = e.stack.back().promise().wait;
    e.kind = w.kind;
    e.until = w.until;
    e.frame = w.frame;
    Track(e, +1);
}

// End-of-frame and fixed-step waits look only at the phase. The others need the Update phase and a
// later frame than the one they were made in: a wait stamped with frame 10 is refused in frame 10
// and first considered in 11. An empty predicate or missing status counts as met, so such a wait
// cannot hang.
bool RoutineScheduler::Ready(const Entry& e, RoutinePhase phase, long long frame) const {
    if (e.finished || e.running || e.stopRequested || e.stack.empty()) return false;
    const Routine::Wait& w = e.stack.back().promise().wait;
    switch (w.kind) {
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case WaitKind::FixedUpdate:
            return phase == RoutinePhase::FixedUpdate;
        default:
            break;
    }
    if (phase != RoutinePhase::Update || frame <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::ScaledUntil:
            return detail::ScaledNow() >= w.until - 1e-9;
        case WaitKind::RealUntil:
            return detail::RealNow() >= w.until - 1e-9;
        case WaitKind::Predicate:
            return !w.predicate || w.predicate();
        case WaitKind::Other:
            return !w.other || w.other->done;
        default:
            return true;
    }
}

void RoutineScheduler::Tick(RoutinePhase phase) {
    if (phase == RoutinePhase::EndOfFrame && endOfFrameWaiters_ == 0) return;
    if (phase == RoutinePhase::FixedUpdate && fixedWaiters_ == 0) return;
    ++depth_;
    // Fixed before the loop: routines started during this pass have already run their first
    // segment in Start and are not visited until a later one.
    const std::size_t n = entries_.size();
    const long long frame = detail::FrameNow();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].kind == WaitKind::NextFrame) {
            // The common case, resumed here; anything but a plain new wait goes to Run.
            Entry& before = entries_[i];
            if (phase != RoutinePhase::Update || frame <= before.frame || before.running ||
                before.stopRequested)
                continue;
            const Routine::Handle top = before.top;
            before.running = true;
            top.resume();
            // Looked up again: the routine may have started others, which moves the entries.
            Entry& e = entries_[i];
            e.running = false;
            const auto& promise = top.promise();
            const WaitKind next = promise.wait.kind;
            // None of these three kinds is counted by Track, so the wait can be copied without
            // touching the counters. Endings, failures, stops, children and counted waits need the
            // full handling.
            if (!promise.exception && !e.stopRequested && !top.done() &&
                (next == WaitKind::NextFrame || next == WaitKind::ScaledUntil ||
                 next == WaitKind::RealUntil)) {
                e.kind = next;
                e.until = promise.wait.until;
                e.frame = promise.wait.frame;
                continue;
            }
            // The routine has already been resumed above; resuming it again here would skip the
            // wait it has just made.
            Run(i, true);
            continue;
        }
        bool ready = false;
        // Ready may call a predicate supplied by the routine. If the guarded call reports failure,
        // the routine is stopped instead of being asked again every frame.
        if (!GuardedCall(
                "", [&] { return entries_[i].owner->TypeName() + " routine condition"; },
                [&] { ready = Ready(entries_[i], phase, frame); }))
            RequestStop(entries_[i]);
        if (ready) Run(i);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::RequestStop(Entry& e) {
    if (e.finished) return;
    e.stopRequested = true;
    if (!e.running) Finish(e);
}

// Marks the entry finished before any frame is destroyed, so a stop that arrives from a frame's
// destructor returns at once. After the frames start to go, `e` may refer to moved storage and
// must not be used.
void RoutineScheduler::Finish(Entry& e) {
    if (e.finished) return;
    Track(e, -1);
    e.kind = WaitKind::None;
    e.finished = true;
    dirty_ = true;
    e.cold->status->done = true;
    // Taken out first: destroying a frame may start routines, which moves the entries.
    std::vector<Routine::Handle> stack = std::move(e.stack);
    e.stack.clear();
    SyncTop(e);
    // Innermost first: each frame may still refer to its caller's locals.
    while (!stack.empty()) {
        stack.back().destroy();
        stack.pop_back();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.cold->status->id == handle.id()) RequestStop(e);
    }
    Compact();
}

// Stops each routine of this owner with that name, so duplicates go together; an empty name
// matches those started without one.
void RoutineScheduler::Stop(const Behaviour& owner, std::string_view name) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.owner == &owner && e.cold->name == name) RequestStop(e);
    }
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.owner == &owner) RequestStop(e);
    }
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        RequestStop(e);
    }
    Compact();
}

// Erasing shifts later entries down, which would break the indexes held by Run and Tick, so it
// waits until the outermost of them is done.
void RoutineScheduler::Compact() {
    if (depth_ > 0 || !dirty_) return;
    dirty_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.finished && !e.running; });
}

// A routine that has asked to stop itself is left out at once, even though its frame lives until
// it next suspends or ends.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return !e.finished && !e.stopRequested; }));
}

std::size_t RoutineScheduler::RunningCount(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [&](const auto& e) { return e.owner == &owner && !e.finished && !e.stopRequested; }));
}

}  // namespace engine
