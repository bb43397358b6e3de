#pragma once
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
        // What the per-frame pass reads first, together: the innermost routine and a copy of
        // its wait, so a routine waiting a frame is resumed without touching `stack`.
        Routine::Handle top;
        long long frame = 0;
        WaitKind kind = WaitKind::None;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
        double until = 0;
        Behaviour* owner = nullptr;
        std::unique_ptr<Cold> cold;
        std::vector<Routine::Handle> stack;  // outermost first; `top` is its last
    };
    static void SyncTop(Entry& e) { e.top = e.stack.empty() ? Routine::Handle{} : e.stack.back(); }
    // `topResumed`: the innermost routine has just been resumed by the caller.
    void Run(std::size_t index, bool topResumed = false);
    bool Ready(const Entry& e, RoutinePhase phase, long long frame) const;
    void RequestStop(Entry& e);
    void Finish(Entry& e);
    void Compact();

    // Contiguous for the per-frame pass. Entries added during a pass may move the others, so
    // a pass holds indexes across anything that runs routine code (removal waits for depth 0).
    std::vector<Entry> entries_;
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
