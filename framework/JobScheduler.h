#pragma once
// Named jobs that run a callback after a first delay and then at a regular interval on a
// millisecond tick, driven by whoever owns the scheduler calling Update. A job ends itself by
// answering false.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GFramework {

class JobScheduler {
  public:
    struct Job {
        int intervalMs = 0;
        int nextRunTime = 0;  // tick at which the job is next due
        std::function<bool(const std::any&)> callback;
        std::any params;
    };

    JobScheduler() = default;

    float timePrecisionMultiplier() const { return timePrecisionMultiplier_; }
    void SetTimePrecisionMultiplier(float p) { timePrecisionMultiplier_ = p; }

    // Throws std::invalid_argument when the name is taken; the existing job stays.
    void AddJob(const std::string& jobName, std::function<bool(const std::any&)> callback,
                int firstInMs, int regularInMs, std::any params = {});
    void RemoveJob(std::string_view jobName);
    bool HasJob(std::string_view jobName) const;
    int Count() const { return static_cast<int>(jobList_.size()); }

    // Runs each due job once; answers the milliseconds until the next job is due, or
    // 2147483647 when none is pending.
    int Update();
    // Calls every callback now; nothing is rescheduled or removed.
    void RunAllJobsNow();

    // The signed 32-bit millisecond tick of the engine clock (wraps after about 24.8 days).
    static std::int32_t Now();

  private:
    Job* Find(std::string_view name);
    bool IsDue(std::int32_t now, std::int32_t nextRunTime) const;
    std::vector<std::string> Names() const;

    float timePrecisionMultiplier_ = 1.0f;
    // In insertion order, the order Update visits them.
    std::vector<std::pair<std::string, Job>> jobList_;
};

}  // namespace GFramework
