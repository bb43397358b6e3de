#include "framework/JobScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/time/Time.h"

namespace GFramework {

namespace {
constexpr int kNoJob = std::numeric_limits<int>::max();

// Tick arithmetic in unsigned 32 bits: the tick wraps, and signed overflow is undefined.
std::int32_t TickAdd(std::int32_t tick, int ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) +
                                     static_cast<std::uint32_t>(ms));
}
std::int32_t TickDiff(std::int32_t later, std::int32_t earlier) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) -
                                     static_cast<std::uint32_t>(earlier));
}
}  // namespace

std::int32_t JobScheduler::Now() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::Time::TickMilliseconds()));
}

void JobScheduler::AddJob(const std::string& jobName, std::function<bool(const std::any&)> callback,
                          int firstInMs, int regularInMs, std::any params) {
    if (HasJob(jobName))
        throw std::invalid_argument("An item with the same key has already been added: " + jobName);
    jobList_.emplace_back(jobName, Job{regularInMs, TickAdd(Now(), firstInMs), std::move(callback),
                                       std::move(params)});
}

void JobScheduler::RemoveJob(std::string_view jobName) {
    std::erase_if(jobList_, [&](const auto& entry) { return entry.first == jobName; });
}

bool JobScheduler::HasJob(std::string_view jobName) const {
    return std::any_of(jobList_.begin(), jobList_.end(),
                       [&](const auto& entry) { return entry.first == jobName; });
}

JobScheduler::Job* JobScheduler::Find(std::string_view name) {
    for (auto& [jobName, job] : jobList_)
        if (jobName == name) return &job;
    return nullptr;
}

std::vector<std::string> JobScheduler::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : jobList_)
        names.push_back(entry.first);
    return names;
}

bool JobScheduler::IsDue(std::int32_t now, std::int32_t nextRunTime) const {
    const float p = timePrecisionMultiplier_;
    // Serial comparison: the same as now >= nextRunTime while the tick has not wrapped.
    if (p >= 1.0f) return TickDiff(now, nextRunTime) >= 0;
    // Coarse steps: both sides scaled in single precision and rounded half to even.
    return std::nearbyint(p * static_cast<float>(now)) >=
           std::nearbyint(p * static_cast<float>(nextRunTime));
}

int JobScheduler::Update() {
    const std::int32_t now = Now();
    int untilNext = kNoJob;
    std::vector<std::string> finished;
    // Over the names as they were, so a callback may add or remove jobs safely; jobs it adds
    // wait for the next Update.
    const std::vector<std::string> visited = Names();
    for (const std::string& name : visited) {
        Job* job = Find(name);
        if (!job) continue;
        if (IsDue(now, job->nextRunTime)) {
            // Copies: the callback may remove its own job while it runs.
            const auto callback = job->callback;
            const std::any params = job->params;
            if (callback && !callback(params)) {
                finished.push_back(name);
                continue;
            }
            job = Find(name);  // the callback may have changed the list
            if (!job) continue;
            job->nextRunTime = TickAdd(now, job->intervalMs);
        }
        untilNext = std::min(untilNext, TickDiff(job->nextRunTime, now));
    }
    for (const std::string& name : finished)
        RemoveJob(name);
    // Jobs added by callbacks did not run, but the answer must not hide them.
    for (const auto& [name, job] : jobList_)
        if (std::find(visited.begin(), visited.end(), name) == visited.end())
            untilNext = std::min(untilNext, std::max(0, TickDiff(job.nextRunTime, now)));
    return untilNext;
}

void JobScheduler::RunAllJobsNow() {
    for (const std::string& name : Names()) {
        const Job* job = Find(name);
        if (!job || !job->callback) continue;
        const auto callback = job->callback;  // the job may be removed while it runs
        const std::any params = job->params;
        callback(params);
    }
}

}  // namespace GFramework
