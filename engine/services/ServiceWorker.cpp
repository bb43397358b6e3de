/*
 * Runs posted tasks one at a time from a single queue, either on a thread started by the first
 * Post or, in stepped mode, inside RunPending on the caller's thread. One mutex guards the queue
 * and flags and is released while a task runs, so a task can post more.
 */
#include "engine/services/ServiceWorker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Per thread, so that only the thread inside RunPending counts as the worker.
thread_local bool runningPending = false;

class Worker {
  public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock so the thread cannot miss it between testing its wait condition
            // and going to sleep.
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Post(ServiceWorker::Task task) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        if (!stepped_ && !thread_.joinable()) {
            // Post still holds the mutex, so the new thread cannot look at the queue before the
            // first task is in it.
            thread_ = std::thread([this] { Run(); });
            threadId_ = thread_.get_id();
        }
        tasks_.push_back(std::move(task));
        wake_.notify_all();
    }

    bool WaitIdle(std::chrono::milliseconds limit) {
        if (std::this_thread::get_id() == threadId_) return false;  // would wait on itself
        std::unique_lock lock(mutex_);
        // No thread will empty the queue in this mode, so it answers at once instead of waiting.
        if (stepped_) return tasks_.empty();
        return idle_.wait_for(lock, limit, [this] { return tasks_.empty() && !running_; });
    }

    bool OnWorkerThread() const {
        return runningPending || std::this_thread::get_id() == threadId_;
    }

    // Only before the thread has started: a started thread keeps its tasks.
    void SetStepped(bool stepped) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) stepped_ = stepped;
    }

    void RunPending() {
        std::unique_lock lock(mutex_);
        // A task that calls RunPending returns here; the outer loop goes on to run whatever it
        // posted.
        if (!stepped_ || runningPending) return;
        while (!tasks_.empty()) {
            ServiceWorker::Task task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            runningPending = true;
            RunOne(task);
            runningPending = false;
            lock.lock();
        }
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Tasks still queued at shutdown are run before the thread ends, and the destructor's
            // join waits for them.
            if (tasks_.empty()) return;  // stopping, nothing left
            ServiceWorker::Task task = std::move(tasks_.front());
            tasks_.pop_front();
            // Set under the same lock as the pop, so WaitIdle cannot see an empty queue and take
            // the task in hand for finished.
            running_ = true;
            lock.unlock();
            RunOne(task);
            lock.lock();
            running_ = false;
            if (tasks_.empty()) idle_.notify_all();
        }
    }

    // An exception leaving the thread function would end the process; in RunPending it would skip
    // clearing the flag.
    static void RunOne(const ServiceWorker::Task& task) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Errorf("Service task failed: {}", e.what());
        } catch (...) {
            Log::Error("Service task failed: unknown exception");
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<ServiceWorker::Task> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    bool stepped_ = false;
    std::thread thread_;
    // Atomic because it is compared without the mutex; the default id equals no running thread's.
    std::atomic<std::thread::id> threadId_{};
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void ServiceWorker::Post(Task task) {
    TheWorker().Post(std::move(task));
}

bool ServiceWorker::WaitIdle(std::chrono::milliseconds limit) {
    return TheWorker().WaitIdle(limit);
}

bool ServiceWorker::OnWorkerThread() {
    return TheWorker().OnWorkerThread();
}

void ServiceWorker::SetStepped(bool stepped) {
    TheWorker().SetStepped(stepped);
}

void ServiceWorker::RunPending() {
    TheWorker().RunPending();
}

}  // namespace engine
