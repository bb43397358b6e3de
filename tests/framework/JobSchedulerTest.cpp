/*
 * Drives a scheduler of named jobs by hand: a manual clock is moved forward and Update is called,
 * so no test sleeps. Update runs the jobs that are due and returns the milliseconds until the next
 * one, which the tests use to verify the timing. A job stays listed while its callback answers
 * true. The delay before the first run and the interval between later runs are separate arguments,
 * both in milliseconds.
 */
#include "framework/JobScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/time/Time.h"

using GFramework::JobScheduler;

namespace {

class JobSchedulerTest : public ::testing::Test {
  protected:
    // The clock is global to the engine, so it is installed before a test and reset afterwards to
    // keep one test's time out of the next.
    void SetUp() override { engine::Time::SetClock(clock); }
    void TearDown() override { engine::Time::SetClock(nullptr); }
    // The clock counts in seconds.
    void AdvanceMs(double ms) { clock->Advance(ms / 1000.0); }
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    JobScheduler scheduler;
};

}  // namespace

TEST_F(JobSchedulerTest, RunsDueJobsAndAnswersTheWait) {
    EXPECT_EQ(scheduler.Update(), 2147483647);  // nothing pending

    int runs = 0;
    std::string seen;
    scheduler.AddJob(
        "tick",
        [&](const std::any& p) {
            ++runs;
            seen = std::any_cast<std::string>(p);
            return true;
        },
        0, 1000, std::string("payload"));
    // The initial delay of 0 makes the job due at once, and the answer is then its full interval.
    EXPECT_EQ(scheduler.Update(), 1000);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, "payload");

    AdvanceMs(999);
    EXPECT_EQ(scheduler.Update(), 1);
    EXPECT_EQ(runs, 1);
    AdvanceMs(5000);  // late: runs once, counted from now
    // The time is now 5999 ms; missed runs are not made up, and the next one falls at 6999.
    EXPECT_EQ(scheduler.Update(), 1000);
    EXPECT_EQ(runs, 2);

    scheduler.RunAllJobsNow();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(scheduler.Update(), 1000);  // RunAllJobsNow moved nothing
}

TEST_F(JobSchedulerTest, AnsweringFalseEndsTheJob) {
    scheduler.AddJob(
        "once", [](const std::any&) { return false; }, 0, 10);
    scheduler.AddJob(
        "later", [](const std::any&) { return true; }, 300, 10);
    // The first job ran, answered false and was dropped, so only the 300 ms delay of the other
    // counts.
    EXPECT_EQ(scheduler.Update(), 300);
    EXPECT_FALSE(scheduler.HasJob("once"));
    EXPECT_EQ(scheduler.Count(), 1);

    EXPECT_THROW(scheduler.AddJob("later", nullptr, 0, 0), std::invalid_argument);
    scheduler.RemoveJob("later");
    scheduler.RemoveJob("missing");
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(JobSchedulerTest, CallbacksMayChangeTheList) {
    scheduler.AddJob(
        "self",
        [&](const std::any&) {
            // The job removes itself while it is running; answering true afterwards must not bring
            // it back.
            scheduler.RemoveJob("self");
            scheduler.AddJob(
                "added", [](const std::any&) { return true; }, 0, 50);
            return true;
        },
        0, 10);
    EXPECT_EQ(scheduler.Update(), 0);  // "added" is due at once but waits for the next Update
    EXPECT_FALSE(scheduler.HasJob("self"));
    EXPECT_EQ(scheduler.Update(), 50);
}

TEST_F(JobSchedulerTest, CoarsePrecisionCanRunEarly) {
    AdvanceMs(1000);
    int runs = 0;
    scheduler.AddJob(
        "coarse", [&](const std::any&) { return ++runs > 0; }, 40, 500);
    EXPECT_EQ(scheduler.Update(), 40);
    // A factor of 0.01 compares times in units of 100 ms: now is 1000 x 0.01 = 10, and the due
    // time 1040 gives 10.4, which rounds to 10.
    scheduler.SetTimePrecisionMultiplier(0.01f);
    EXPECT_EQ(scheduler.Update(), 500);  // R(10) >= R(10.4): 40 ms early
    EXPECT_EQ(runs, 1);
}

TEST_F(JobSchedulerTest, KeepsRunningAcrossTheTickWrap) {
    // The clock stands 500 ms before the largest 32-bit tick, so a 1000 ms delay falls due beyond
    // the wrap.
    AdvanceMs(2147483647.0 - 500);
    int runs = 0;
    scheduler.AddJob(
        "wrap", [&](const std::any&) { return ++runs > 0; }, 1000, 1000);
    // The due tick is already a negative number here, so a plain "now >= due" would run the job
    // immediately; only the wrapped difference gives 1000.
    EXPECT_EQ(scheduler.Update(), 1000);
    AdvanceMs(990);  // the tick has wrapped to negative values by now
    EXPECT_LT(JobScheduler::Now(), 0);
    EXPECT_NEAR(scheduler.Update(), 10, 1);
    EXPECT_EQ(runs, 0);
    AdvanceMs(20);
    EXPECT_EQ(scheduler.Update(), 1000);
    EXPECT_EQ(runs, 1);
}
