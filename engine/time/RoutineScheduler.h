#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

enum class RoutinePhase { FixedUpdate, Update, EndOfFrame };

// Runs the routines of every behaviour; owned by the World.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first segment at once. `owner` must outlive the routine (the World stops a
    // behaviour's routines when it is disabled by deactivation or destroyed).
    RoutineHandle Start(Behaviour& owner, Routine routine, std::string name);
    void Stop(const RoutineHandle& handle);
    void Stop(const Behaviour& owner, std::string_view name);
    void StopAll(const Behaviour& owner);
    void StopEverything();
    void Tick(RoutinePhase phase);
    std::size_t RunningCount() const;
    std::size_t RunningCount(const Behaviour& owner) const;

  private:
    // What a stop or a log line needs, kept apart so the per-frame pass stays small.
    struct Cold {
        std::shared_ptr<RoutineStatus> status;
        std::string name;
    };
    struct Entry {
        Behaviour* owner = nullptr;
        std::unique_ptr<Cold> cold;
        std::vector<Routine::Handle> stack;

        bool running = false;
        bool stopRequested = false;
        bool finished = false;
        // A copy of the innermost routine's wait, so the per-frame check stays in the entry.
        WaitKind kind = WaitKind::None;
        double until = 0;
        long long frame = 0;
    };
    // `topResumed`: the innermost routine has just been resumed by the caller.
    void Run(Entry& e, bool topResumed = false);
    bool Ready(const Entry& e, RoutinePhase phase, long long frame) const;
    void RequestStop(Entry& e);
    void Finish(Entry& e);
    void Compact();

    // A deque keeps entries in place while new ones are added during a pass.
    std::deque<Entry> entries_;
    void Track(Entry& e, int delta);

    std::uint64_t nextId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
    // Entries waiting for the end of the frame or a fixed step: those passes are skipped
    // while there are none.
    int endOfFrameWaiters_ = 0;
    int fixedWaiters_ = 0;
};

}  // namespace engine
