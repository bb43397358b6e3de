#pragma once
// Routines: C++20 coroutines returned by member functions of a Behaviour and started with
// StartRoutine. The first segment runs at once, inside the StartRoutine call; each co_await
// names what the routine waits for:
//
//   Routine Fade() {
//       co_await WaitForSeconds(0.25f);      // scaled time (frozen at time scale 0)
//       co_await WaitForSecondsRealtime(1);  // real time
//       co_await NextFrame();                // the next frame's routine pass
//       co_await WaitUntil([&] { return ready; });
//       co_await WaitForEndOfFrame();        // after this frame's render
//       co_await Other();                    // a nested routine, run inline to its end
//       co_await handle;                     // another running routine, to its end
//   }
//
// g++ 12 destroys the temporaries of a co_await operand twice. A predicate that captures
// something with a destructor (a shared_ptr, a string) must be made into a named wait
// first: `auto ready = WaitUntil([p] { ... }); co_await ready;`.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

class Behaviour;

struct RoutineStatus {
    std::uint64_t id = 0;
    bool done = false;
};

// Handle to a started routine; stays valid (and reads as finished) after it ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<const RoutineStatus> s) : status_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(status_); }
    bool IsRunning() const { return status_ && !status_->done; }
    std::uint64_t id() const { return status_ ? status_->id : 0; }
    explicit operator bool() const { return valid(); }
    const std::shared_ptr<const RoutineStatus>& status() const { return status_; }

  private:
    std::shared_ptr<const RoutineStatus> status_;
};

enum class WaitKind {
    None,
    NextFrame,
    ScaledUntil,
    RealUntil,
    Predicate,
    EndOfFrame,
    FixedUpdate,
    Child,
    Other
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0;
        long long frame = 0;
        std::function<bool()> predicate;
        Handle child;
        std::shared_ptr<const RoutineStatus> other;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inline: it starts at once and the caller goes on when it ends.
    bool await_ready() const noexcept { return !handle_; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> caller) {
        auto& w = caller.promise().wait;
        w = Wait{};
        w.kind = WaitKind::Child;
        w.child = Release();
    }
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
inline double ScaledNow() {
    return Time::timeAsDouble();
}
double RealNow();
inline long long FrameNow() {
    return Time::frameCount();
}

// Sets only the plain members of the wait, so the common waits cost no allocation.
struct WaitAwaiter {
    WaitKind kind;
    double until = 0;
    long long frame = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        auto& w = h.promise().wait;
        w.kind = kind;
        w.until = until;
        w.frame = frame;
    }
    void await_resume() const noexcept {}
};
struct PredicateAwaiter {
    std::function<bool()> predicate;
    long long frame = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto& w = h.promise().wait;
        w.kind = WaitKind::Predicate;
        w.frame = frame;
        w.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};
struct OtherAwaiter {
    std::shared_ptr<const RoutineStatus> other;
    long long frame = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto& w = h.promise().wait;
        w.kind = WaitKind::Other;
        w.frame = frame;
        w.other = std::move(other);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, detail::FrameNow()};
}
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {WaitKind::ScaledUntil, detail::ScaledNow() + seconds, detail::FrameNow()};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {WaitKind::RealUntil, detail::RealNow() + seconds, detail::FrameNow()};
}
inline detail::PredicateAwaiter WaitUntil(std::function<bool()> condition) {
    return {std::move(condition), detail::FrameNow()};
}
inline detail::PredicateAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {WaitKind::EndOfFrame, 0, detail::FrameNow()};
}
inline detail::WaitAwaiter WaitForFixedUpdate() {
    return {WaitKind::FixedUpdate, 0, detail::FrameNow()};
}
// Waits until another started routine has ended.
inline detail::OtherAwaiter operator co_await(const RoutineHandle& h) {
    return {h.status(), detail::FrameNow()};
}
// A routine that does nothing: a placeholder where a step has no wait.
Routine EmptyRoutine();

}  // namespace engine
