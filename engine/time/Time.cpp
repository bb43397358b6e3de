/*
 * Turns readings of one replaceable clock into the frame times the engine uses. BeginFrame samples
 * the clock and updates the shared state, so deltas and totals hold still until the next frame,
 * while the realtime, tick and wall-clock readings ask the clock on each call.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Routine.h"

namespace engine {
namespace {
std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point SystemClock::WallNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::system_clock::time_point ManualClock::WallNow() const {
    return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(seconds_));
}

// Takes off the seconds already advanced, so WallNow gives exactly `t` now: after 10 seconds,
// setting 12:00:00 stores 11:59:50.
void ManualClock::SetWallTime(std::chrono::system_clock::time_point t) {
    wallStart_ = t - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(seconds_));
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeAsDouble());
}

double Time::realtimeAsDouble() {
    return clock().Seconds() - s().startClock;
}

void Time::SetTimeScale(float scale) {
    s().timeScale = std::max(0.0f, scale);
}

// The floor keeps the fixed step above zero.
void Time::SetFixedDeltaTime(float dt) {
    s().fixedDeltaTime = std::max(0.0001f, dt);
}

std::chrono::system_clock::time_point Time::Now() {
    return clock().WallNow();
}

std::int64_t Time::TickMilliseconds() {
    return static_cast<std::int64_t>(clock().Seconds() * 1000.0);
}

Clock& Time::clock() {
    return *ClockSlot();
}

// A null clock brings back a new system clock. Clearing `started` makes the next BeginFrame take
// its baseline from the new clock, so that frame's delta is 0 and not the gap between two
// unrelated clocks.
void Time::SetClock(std::shared_ptr<Clock> clock) {
    ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
    s().started = false;
}

void Time::Reset() {
    const State fresh;
    s() = fresh;
}

void Time::BeginFrame() {
    State& st = s();
    const double now = clock().Seconds();
    if (!st.started) {
        st.started = true;
        st.startClock = now;
        st.lastFrameClock = now;
    }
    double dt = std::max(0.0, now - st.lastFrameClock);
    st.lastFrameClock = now;
    // After a 2-second stall, the default cap lets time move on by a third of a second. The cap
    // applies to unscaled time too, which can therefore fall behind real time.
    dt = std::min(dt, st.maximumDeltaTime);
    ++st.frameCount;
    st.unscaledDeltaTime = dt;
    st.unscaledTime += dt;
    st.deltaTime = dt * st.timeScale;
    st.time += st.deltaTime;
}

namespace detail {
double RealNow() {
    return Time::realtimeAsDouble();
}
}  // namespace detail

}  // namespace engine
