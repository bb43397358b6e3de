/*
 * Runs a TestWorld through Application::Run for a few frames and checks what the loop does with a
 * window, without one, and when one is asked for but not given. A counting back end records polls
 * and presents, while a behaviour records each frame's delta and the headless state. The behaviour
 * has to be in the world before Run, which comes back only when maxFrames is reached. Settings are
 * static, so the fixture resets them after every test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Application.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class CountingWindow : public FrameBackend {
  public:
    int polls = 0;
    int presents = 0;
    bool PollEvents(World&) override {
        ++polls;
        // True lets the run go on, so the frame limit is what ends it.
        return true;
    }
    void Present(World&) override { ++presents; }
};

class FrameTimes : public Behaviour {
  public:
    std::vector<double> deltas;
    bool headless = false;
    void Update() override {
        deltas.push_back(Time::unscaledDeltaTime());
        // Read inside a frame, so the tests see the state as it was during the run.
        headless = Application::isHeadless();
    }
};

class ApplicationTest : public ::testing::Test {
  protected:
    void TearDown() override { Application::ResetSettings(); }
    TestWorld tw;
};

TEST_F(ApplicationTest, AHeadlessRunLeavesTheWindowAloneAndKeepsAManualClock) {
    CountingWindow window;
    FrameTimes& times = GameObject::Create("T").AddComponent<FrameTimes>();
    RunOptions options;
    options.headless = true;
    options.maxFrames = 4;
    // The window is handed over even though the run is headless, so the zero counts show that it
    // is ignored.
    Application::Run(tw.world(), options, &window);
    EXPECT_EQ(window.polls, 0);
    EXPECT_EQ(window.presents, 0);
    EXPECT_TRUE(times.headless);
    ASSERT_EQ(times.deltas.size(), 4u);
    // The first frame starts the run's own clock; every later one is exactly a 60th.
    for (std::size_t i = 1; i < times.deltas.size(); ++i)
        EXPECT_NEAR(times.deltas[i], 1.0 / 60.0, 1e-6);
}

TEST_F(ApplicationTest, AWindowedRunPollsAndPresentsEveryFrame) {
    CountingWindow window;
    FrameTimes& times = GameObject::Create("T").AddComponent<FrameTimes>();
    RunOptions options;
    options.headless = false;
    options.maxFrames = 3;
    // A high rate keeps the wait between the three frames short.
    Application::SetTargetFrameRate(1000);
    Application::Run(tw.world(), options, &window);
    EXPECT_EQ(window.polls, 3);
    EXPECT_EQ(window.presents, 3);
    EXPECT_FALSE(times.headless);
}

TEST_F(ApplicationTest, AWindowedRunWithNoWindowSaysSoAndRunsHeadless) {
    FrameTimes& times = GameObject::Create("T").AddComponent<FrameTimes>();
    RunOptions options;
    options.headless = false;
    options.maxFrames = 3;
    Application::Run(tw.world(), options, nullptr);
    EXPECT_TRUE(times.headless);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "No window to run in; running headless"));
}

}  // namespace
