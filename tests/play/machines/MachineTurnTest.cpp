#include <cmath>
#include <vector>

#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

constexpr double kDt = 1.0 / 16;  // exact in binary, so running times add up exactly

// One machine in one pattern that never hands over, started and waited through the hold.
struct OneMachine : Field {
    explicit OneMachine(const std::string& machineRow, std::uint64_t seed = 7) : Field(seed) {
        Machines(machineRow);
        Patterns("1\tOne\t1\t0\n");
        machines->InitBottles({BottleData{}});
        machines->InitPatterns({{1}});
        machines->StartAllMachine();
        tw.StepUntil([&] { return Machine(0, 0)->isRun; }, 100, kDt);
    }
    MachineHandler& m() const { return *Machine(0, 0); }
};

TEST(MachineTurnTest, TurnsStartOnRunDelayThenEveryDrawnDelay) {
    // runDelay 3, turns 1 s apart, 2 bottles a turn 0.25 s apart.
    OneMachine f(
        "1\t3\t0\t1\t1\t0.25\t2\t2\t0\t800\t800\t0\t-15.5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n");
    std::vector<float> turnTimes;
    std::vector<float> shotTimes;
    int turns = 0, shots = 0;
    while (f.m().time < 6) {
        f.tw.Step(1, kDt);
        if (f.m().turnCount != turns) turnTimes.push_back(f.m().time);
        if (f.m().shotCount != shots) shotTimes.push_back(f.m().time);
        turns = f.m().turnCount;
        shots = f.m().shotCount;
    }
    ASSERT_GE(turnTimes.size(), 3u);
    EXPECT_FLOAT_EQ(turnTimes[0], 3.0f);  // the first frame with 3 s counted
    // Later turns: when the running time passes the drawn delay (strictly above it).
    EXPECT_FLOAT_EQ(turnTimes[1], 4.0f + static_cast<float>(kDt));
    EXPECT_FLOAT_EQ(turnTimes[2], 5.0f + 2 * static_cast<float>(kDt));
    // Each turn fires exactly 2 bottles, the second a quarter second after the first.
    ASSERT_GE(shotTimes.size(), 4u);
    EXPECT_EQ(f.m().shotCount, 2 * f.m().turnCount);
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.25f, 1e-4);
}

TEST(MachineTurnTest, ShotsPerTurnExcludeTheTop) {
    // 1 to 3 a turn: 1 or 2, never 3; turns far enough apart not to overlap.
    OneMachine f(
        "1\t0\t0\t2\t2\t0.1\t1\t3\t0\t800\t800\t0\t-15.5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n",
        11);
    f.tw.StepSeconds(60, kDt);
    // Counted over whole turns: the total fired against the turns started.
    const int total = f.m().shotCount;
    const int started = f.m().turnCount;
    EXPECT_GT(started, 20);
    EXPECT_GE(total, started);      // at least 1 each
    EXPECT_LE(total, 2 * started);  // at most 2 each
    EXPECT_LT(total, 2 * started);  // and not always 2
}

TEST(MachineTurnTest, EndTimeStopsOnTheFirstFramePastIt) {
    OneMachine f(
        "1\t0\t5\t1\t1\t0\t1\t2\t0\t800\t800\t0\t-15.5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n");
    f.tw.StepUntil([&] { return !f.m().isRun; }, 400, kDt);
    // Checked on the time before the frame adds its own: the first frame that begins past 5 s.
    EXPECT_FLOAT_EQ(f.m().time, 5.0f + static_cast<float>(kDt));
    const int shots = f.m().shotCount;
    f.tw.StepSeconds(3, kDt);
    EXPECT_EQ(f.m().shotCount, shots);
}

TEST(MachineTurnTest, AnglesCycleAcrossTurnsAndReArming) {
    OneMachine f(
        "1\t0\t0\t0.5\t0.5\t0\t1\t2\t0;30;-30\t800\t800\t0\t-15."
        "5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n");
    std::vector<float> angles;
    int shots = f.m().shotCount;
    auto record = [&] {
        const engine::Vector3 up = f.m().transform().up();
        angles.push_back(std::round(std::atan2(-up.x, up.y) * 180.0f / 3.14159265f));
    };
    while (angles.size() < 4) {
        f.tw.Step(1, kDt);
        if (f.m().shotCount != shots) record();
        shots = f.m().shotCount;
    }
    f.m().Reset();  // re-arming turns the machine back to the first angle...
    EXPECT_EQ(f.m().lastDirIndex, 1);
    f.m().Play();
    while (angles.size() < 6) {
        f.tw.Step(1, kDt);
        if (f.m().shotCount != shots) record();
        shots = f.m().shotCount;
    }
    // ...but the cycle goes on where it was.
    EXPECT_EQ(angles, (std::vector<float>{0, 30, -30, 0, 30, -30}));
}

TEST(MachineTurnTest, LaunchedBottleFliesAlongTheMachineAngle) {
    OneMachine f(
        "1\t0\t0\t9\t9\t0\t1\t2\t-10\t800\t800\t-2\t-15.5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n");
    f.tw.StepUntil([&] { return f.m().shotCount > 0; }, 100, kDt);
    f.tw.Step(2, kDt);
    auto bottles = f.Bottles();
    ASSERT_EQ(bottles.size(), 1u);
    const engine::Vector2 v = bottles[0]->rb->velocity();
    const float speed = LaunchPhysics::LaunchSpeed(800);
    // Up and to the right by 10 degrees, at the launch speed less a little gravity.
    EXPECT_NEAR(v.x, speed * std::sin(10 * 3.14159265f / 180), 0.05);
    EXPECT_GT(v.y, speed * 0.85f);
    EXPECT_LT(v.y, speed);
}

}  // namespace
}  // namespace machines_test
