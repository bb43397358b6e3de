#pragma once
// All time comes from here, driven by a Clock: the system clock in the game, a manual clock
// in tests and headless runs.
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic seconds.
    virtual double Seconds() const = 0;
    // Wall-clock date and time.
    virtual std::chrono::system_clock::time_point WallNow() const = 0;
};

class SystemClock final : public Clock {
  public:
    SystemClock();
    double Seconds() const override;
    std::chrono::system_clock::time_point WallNow() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

// Moves only when told; its wall time moves with it.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(
        std::chrono::system_clock::time_point wallStart = std::chrono::system_clock::time_point(
            std::chrono::seconds(1767225600)))  // 2026-01-01 00:00:00 UTC
        : wallStart_(wallStart) {}
    double Seconds() const override { return seconds_; }
    std::chrono::system_clock::time_point WallNow() const override;
    void Advance(double seconds) { seconds_ += seconds; }
    void SetWallTime(std::chrono::system_clock::time_point t);

  private:
    double seconds_ = 0;
    std::chrono::system_clock::time_point wallStart_;
};

namespace detail {
struct TimeState {
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0, fixedTime = 0;
    double timeScale = 1, fixedDeltaTime = 0.02, maximumDeltaTime = 1.0 / 3.0;
    double fixedAccumulator = 0, lastFrameClock = 0, startClock = 0;
    long long frameCount = 0;
    int maxFixedSteps = 8;
    bool inFixed = false;
    bool started = false;
};
inline TimeState timeState;
}  // namespace detail

class Time {
  public:
    static float deltaTime() { return static_cast<float>(s().deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s().unscaledDeltaTime); }
    static float time() { return static_cast<float>(s().time); }
    static float unscaledTime() { return static_cast<float>(s().unscaledTime); }
    static float fixedTime() { return static_cast<float>(s().fixedTime); }
    static float realtimeSinceStartup();
    static float timeScale() { return static_cast<float>(s().timeScale); }
    static void SetTimeScale(float scale);
    static long long frameCount() { return s().frameCount; }
    static float fixedDeltaTime() { return static_cast<float>(s().fixedDeltaTime); }
    static void SetFixedDeltaTime(float dt);
    static float maximumDeltaTime() { return static_cast<float>(s().maximumDeltaTime); }
    static void SetMaximumDeltaTime(float dt) { s().maximumDeltaTime = dt; }
    static int maximumFixedStepsPerFrame() { return s().maxFixedSteps; }
    static void SetMaximumFixedStepsPerFrame(int n) { s().maxFixedSteps = n; }
    static bool inFixedTimeStep() { return s().inFixed; }

    // Precise (double) readings for the engine's own bookkeeping.
    static double timeAsDouble() { return s().time; }
    static double unscaledTimeAsDouble() { return s().unscaledTime; }
    static double realtimeAsDouble();

    // Wall-clock date and time, and a millisecond tick counter, from the same clock.
    static std::chrono::system_clock::time_point Now();
    static std::int64_t TickMilliseconds();

    static Clock& clock();
    static void SetClock(std::shared_ptr<Clock> clock);
    // Back to frame 0, time 0, scale 1 (a new world).
    static void Reset();

  private:
    friend class World;
    using State = detail::TimeState;
    static State& s() { return detail::timeState; }
    // Reads the clock and advances the frame's times.
    static void BeginFrame();
};

}  // namespace engine
