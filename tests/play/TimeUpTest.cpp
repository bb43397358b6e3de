// The time-up stop: zoom, end callback, zoom back, slow-motion ramp and physics step.
#include <cmath>

#include "PlayFixture.h"
#include "engine/tween/Tweens.h"

namespace playtest {
namespace {

using engine::Time;

class TimeUpTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Play(1);
        tw.Step(5, kDt);
    }
    // Clock time, which slow motion does not stretch; that is why a tween on game time measures
    // longer here than its own length.
    double Now() { return tw.clock().Seconds(); }
    // Compares exactly, so even a tiny roll left over from the shake fails.
    bool AtRotation(const engine::Quaternion& q) const {
        const engine::Quaternion r = camera->transform().localRotation();
        return r.x == q.x && r.y == q.y && r.z == q.z && r.w == q.w;
    }
    // Euler angles wrap, so a roll of -1 degree can read as 359. Callers must treat values near
    // 360 as no roll too.
    float Roll() const { return camera->transform().localRotation().eulerAngles().z; }
};

TEST_F(TimeUpTest, TheStopRunsAtItsTimesAndEndsWhereItBegan) {
    const engine::Quaternion base = camera->transform().localRotation();
    // A value of -1 marks a moment not reached yet; each is recorded once, on the first frame that
    // meets its condition.
    double stop = Now(), ended = -1, zoomedIn = -1, zoomBack = -1, rampEnd = -1;
    int endCalls = 0;
    bool slowStepSeen = false, shook = false;
    gpm->StopGame(2, [&] {
        ++endCalls;
        ended = Now();
    });
    EXPECT_FALSE(gpm->isRun);  // the clock and slicing stop at once
    // The condition doubles as a probe that samples the camera and time on each frame. It is met
    // only when the ramp is over and no camera tween is left, with 900 frames as the limit.
    EXPECT_TRUE(tw.StepUntil(
        [&] {
            const float size = camera->orthographicSize();
            if (zoomedIn < 0 && std::abs(size - 4.5f) < 1e-4f) zoomedIn = Now();
            if (zoomedIn > 0 && zoomBack < 0 && size > 4.5f + 1e-4f) zoomBack = Now();
            if (std::abs(Time::fixedDeltaTime() - 0.001f) < 1e-6f) slowStepSeen = true;
            if (std::abs(Roll()) > 1e-3f && std::abs(Roll() - 360) > 1e-3f) shook = true;
            // The scale is also 1 before the slow motion begins, so the ramp's end counts only
            // after the small physics step was seen.
            if (rampEnd < 0 && Time::timeScale() == 1.0f && slowStepSeen) rampEnd = Now();
            return rampEnd > 0 && zoomBack > 0 && !engine::Tweens::IsTweening(*camera) &&
                   !engine::Tweens::IsTweening(camera->transform());
        },
        900, kDt));
    tw.Step(120, kDt);  // the zoom-back shake ends on scaled time
    EXPECT_EQ(endCalls, 1);
    // Two frames of tolerance, since events are noticed only at frame boundaries.
    EXPECT_NEAR(ended - stop, 0.8, 2 * kDt);
    EXPECT_NEAR(zoomedIn - stop, 0.8, 2 * kDt);
    EXPECT_TRUE(shook);
    EXPECT_TRUE(slowStepSeen);
    EXPECT_GT(zoomBack - ended, 0.4);  // 0.4 s of game time, stretched by the slow motion
    EXPECT_NEAR(rampEnd - stop, 2.08, 0.1);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_TRUE(AtRotation(base));
}

// The second stop comes at 0.5 s, before the first one's callback is due at 0.8 s. It is ignored
// whole: its callback is dropped, the first still fires once, and camera and time end at their
// normal values.
TEST_F(TimeUpTest, ASecondStopDuringTheRampStartsNoSecondZoom) {
    int first = 0, second = 0;
    gpm->StopGame(2, [&] { ++first; });
    tw.StepSeconds(0.5, kDt);
    gpm->StopGame(2, [&] { ++second; });
    tw.StepSeconds(5, kDt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_TRUE(AtRotation(engine::Quaternion::identity()));
}

}  // namespace
}  // namespace playtest
