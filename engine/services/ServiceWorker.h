#pragma once
// The one background thread of the local service stand-ins. Continuations of the cloud
// services run here, off the main thread, in the order they were posted. A task that throws
// is logged and the thread goes on. Tasks must hold what they touch by shared or weak
// ownership: the thread outlives any single object of the game.
#include <chrono>
#include <functional>

namespace engine {

class ServiceWorker {
  public:
    using Task = std::function<void()>;

    static void Post(Task task);
    // True once every task posted so far (and those they posted) has run. Bounded by
    // `limit`; tests use it to wait for continuations.
    static bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // True on the worker thread itself (or while RunPending runs a task).
    static bool OnWorkerThread();

    // Stepped: no thread; posted tasks wait until RunPending runs them on the caller's thread.
    // A repeatable run (fixed seed) steps the services between frames, so that their log lines
    // and effects land at the same point every run.
    static void SetStepped(bool stepped);
    // Runs the waiting tasks, and those they post, in order (stepped mode).
    static void RunPending();
};

}  // namespace engine
