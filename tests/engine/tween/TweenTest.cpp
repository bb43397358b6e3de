/*
 * Drives the tween engine frame by frame in a test world and checks the values it writes and the
 * callbacks it fires. A test creates objects, starts tweens through Tweens, lets time pass with
 * Run, then compares the state at a known moment. Callbacks count or record into locals captured
 * by reference, so those locals have to outlive the running of the tweens. Besides plain moves,
 * the tests cover loops, sequences, time scale, killing, pausing and destroyed targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A colour-bearing component standing in for a sprite renderer or a UI graphic.
class Tinted : public Component {
  public:
    Color color() const { return c; }
    void SetColor(const Color& v) { c = v; }
    // Public because the fade test writes single channels straight into it while a tween is
    // running.
    Color c = Color::white();
};

// The framework builds a new fixture for each test, so objects made in one test's world are not
// seen by the next.
class TweenTest : public ::testing::Test {
  protected:
    TweenTest() { tw.Step(); }  // the first frame carries no delta
    // Steps of 0.05 s add up with rounding. Where a test needs a tween to be over, it usually runs
    // a little past the end, such as 0.5 + 0.6 s for a tween of 1 s.
    void Run(double seconds, double dt = 0.05) { tw.StepSeconds(seconds, dt); }
    Transform& NewTransform(const char* name = "T") {
        return tw.world().CreateGameObject(name).transform();
    }

    TestWorld tw;
};

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TweenTest, MoveFollowsItsEaseAndEndsExactlyOnTarget) {
    Transform& t = NewTransform();
    int completes = 0;
    Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Run(0.5);
    EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
    Run(0.6);
    // 1.1 s have passed for a tween of 1 s, so the last step must land on the target itself and
    // not overshoot to 11.
    EXPECT_FLOAT_EQ(t.position().x, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEndsAndRelativeAddsToIt) {
    Transform& t = NewTransform();
    Tweens::LocalMoveX(t, 2.0f, 1.0f).SetDelay(0.5f).SetRelative().SetEase(Ease::Linear);
    Run(0.25);
    t.SetLocalPosition({1, 0, 0});  // moved during the delay: the tween starts from here
    Run(0.25 + 0.5);
    // Half of the tween's second is done after the 0.5 s delay: 1 + 2 * 0.5 = 2, and later 1 + 2 =
    // 3. Had the start been read at creation, the two checks would see 1 and 2.
    EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-3f);
    Run(0.6);
    EXPECT_FLOAT_EQ(t.localPosition().x, 3.0f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // -1 repeats without end.
    int loops;
    double at;       // seconds after the start, loops of 1 s from 0 to 1
    float expected;  // linear ease
};

// Yoyo runs every second loop backwards: at 1.25 s it is a quarter of the way back, 1 - 0.25 =
// 0.75. Incremental adds the finished loops: at 2.5 s that is 2 + 0.5. Where the time lies past
// the last loop, the row checks the value the tween comes to rest at.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    constexpr LoopCase cases[] = {
        {"restart mid second loop", LoopType::Restart, 3, 1.25, 0.25f},
        {"restart end", LoopType::Restart, 3, 3.5, 1.0f},
        {"yoyo coming back", LoopType::Yoyo, 2, 1.25, 0.75f},
        {"yoyo even count ends at start", LoopType::Yoyo, 2, 2.5, 0.0f},
        {"yoyo odd count ends at end", LoopType::Yoyo, 3, 3.5, 1.0f},
        {"incremental goes on", LoopType::Incremental, 3, 2.5, 2.5f},
        {"incremental end", LoopType::Incremental, 3, 3.5, 3.0f},
        {"endless yoyo", LoopType::Yoyo, -1, 5.25, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(c.loops, c.type)
            .SetEase(Ease::Linear);
        Run(c.at);
        EXPECT_NEAR(v, c.expected, 1e-3f);
        // The setter writes to v, which ends with this pass of the loop. Tweens caught midway, and
        // the endless one, have to be gone before that.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, SequenceWithJoinInsertIntervalAndCallbackKeepsItsTimeline) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    std::vector<std::string> events;
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear));  // a: 0..1
    s.Join(Tweens::MoveY(b, 2.0f, 0.5f).SetEase(Ease::Linear));    // b: 0..0.5, beside a
    s.AppendInterval(0.5f);                                        // 1..1.5 nothing
    s.Append(Tweens::MoveX(a, 0.0f, 1.0f).SetEase(Ease::Linear));  // a: 1.5..2.5, back from 1
    s.Insert(0.25f, Tweens::MoveX(b, 4.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        events.push_back("insert done");
    }));  // b.x: 0.25..0.75
    s.InsertCallback(1.25f, [&] { events.push_back("callback"); });
    s.OnComplete([&] { events.push_back("sequence done"); });
    // 1 + 0.5 + 1. The joined and inserted tweens end at 0.5 and 0.75, inside that span, so they
    // do not lengthen it.
    EXPECT_FLOAT_EQ(s.innerDuration(), 2.5f);

    Run(0.5);
    EXPECT_NEAR(a.position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(b.position().y, 2.0f, 1e-3f);
    // The insert began at 0.25 and takes 0.5 s, so it is half done: 4 * 0.5 = 2.
    EXPECT_NEAR(b.position().x, 2.0f, 1e-3f);
    Run(0.75);  // 1.25
    EXPECT_NEAR(a.position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.position().x, 4.0f, 1e-3f);
    Run(0.75);  // 2.0
    // Holds only if the second move of a reads its start when its turn comes. Read at Append, the
    // start would be 0 and a would stand at 0 here instead of halfway back from 1.
    EXPECT_NEAR(a.position().x, 0.5f, 1e-3f);
    Run(0.75);
    EXPECT_FLOAT_EQ(a.position().x, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"insert done", "callback", "sequence done"}));
}

TEST_F(TweenTest, SequenceRestartLoopsReplayFromTheStart) {
    Transform& t = NewTransform();
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::MoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(2);
    const TweenHandle handle(s);  // the reference is for the call; a handle may be kept
    Run(1.25);
    // One loop lasts 1 s, so this is 0.25 s into the second, halfway through the first move. The
    // start is the original 0, which gives 0.5; a start read anew from 3 would give 2.
    EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
    EXPECT_TRUE(handle.IsActive());
    Run(1.0);
    EXPECT_FLOAT_EQ(t.position().x, 3.0f);
    EXPECT_FALSE(handle.IsActive());
}

// Run counts unscaled seconds. The unscaled tween gets 0.5 + 0.5 s and finishes, while the scaled
// one gets 0 + 0.5 * 0.5 = 0.25 s.
TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesStandStill) {
    Transform& scaled = NewTransform("scaled");
    Transform& unscaled = NewTransform("unscaled");
    int updates = 0;
    Tweens::MoveX(scaled, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Tweens::MoveX(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(scaled.position().x, 0.0f);
    EXPECT_EQ(updates, 0);  // a zero delta writes nothing and calls nothing
    EXPECT_NEAR(unscaled.position().x, 0.5f, 1e-3f);
    Time::SetTimeScale(0.5f);
    Run(0.5);
    EXPECT_NEAR(scaled.position().x, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(unscaled.position().x, 1.0f);
    // Puts the scale back so that half speed is not left behind. A failed EXPECT does not leave
    // the test, so this line is still reached after one.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresCallbacksOnce) {
    Transform& t = NewTransform();
    int completes = 0, kills = 0;
    Tweens::Scale(t, 2.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(0.2);
    // Kill returns how many tweens it ended. The second call finds none, so neither callback can
    // fire again.
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    ExpectNear(t.localScale(), {2, 2, 2});
    EXPECT_EQ(Tweens::Kill(t, true), 0);
    Run(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    // Without complete: stays where it is, no completion.
    Tweens::Scale(t, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Run(0.5);
    Tweens::Kill(t);
    Run(1.0);
    // The scale starts from the 2 left by the first tween, and half of the way to 4 is 3.
    EXPECT_NEAR(t.localScale().x, 3.0f, 1e-3f);
    EXPECT_EQ(completes, 1);
}

// Pause, Play and Kill by target act on the whole sequence and count it as one, even though t is
// moved only by its second part.
TEST_F(TweenTest, KillByTargetReachesTheSequenceThatHoldsIt) {
    Transform& t = NewTransform();
    Transform& other = NewTransform("other");
    int done = 0;
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(other, 1.0f, 0.5f));
    s.Append(Tweens::MoveX(t, 1.0f, 0.5f));
    s.OnComplete([&] { ++done; });
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Pause(t), 1);
    Run(0.3);
    EXPECT_FLOAT_EQ(other.position().x, 0.0f);
    Tweens::Play(t);
    Run(0.2);
    // Only 0.2 s have been played, so the move of t has not begun. Completing must finish the
    // first move and also carry out the second.
    EXPECT_EQ(Tweens::Kill(t, true), 1);  // completes the whole sequence
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
    EXPECT_FLOAT_EQ(other.position().x, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::Service().ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetDiesQuietly) {
    GameObject& go = tw.world().CreateGameObject("doomed");
    int calls = 0;
    // Looping without end, this tween cannot run out by itself, so an active count of 0 has to
    // come from the loss of its target.
    Tweens::Move(go.transform(), {1, 1, 0}, 1.0f)
        .SetLoops(-1)
        .OnUpdate([&] { ++calls; })
        .OnComplete([&] { ++calls; })
        .OnKill([&] { ++calls; });
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(go.transform(), 3.0f, 1.0f)).OnComplete([&] { ++calls; });
    Run(0.1);
    tw.world().Destroy(go);
    tw.Step();  // alive until the end of this frame
    // Read after the frame in which the object still exists, because OnUpdate may rightly run
    // until then. From here on no callback may fire, OnKill included.
    const int before = calls;
    Run(0.5);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Tweens::Service().ActiveCount(), 0);
    EXPECT_TRUE(tw.log().Messages(LogLevel::Error).empty());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Transform& t = NewTransform();
    int chained = 0;
    // The glow's pulse: each fade starts the next from its completion.
    std::function<void()> pulse = [&] {
        ++chained;
        Tweens::Kill(t);  // killing inside a callback is safe
        Tweens::ScaleX(t, chained % 2 ? 0.5f : 1.0f, 0.5f).OnComplete(pulse);
    };
    Tweens::ScaleX(t, 0.5f, 0.5f).OnComplete(pulse);
    // Each tween lasts 0.5 s, so completions fall at 0.5, 1, 1.5 and 2 s. The fifth tween is then
    // the one still active, and the extra 0.1 s leaves room for rounding.
    Run(2.1);
    EXPECT_EQ(chained, 4);
    EXPECT_EQ(Tweens::Service().ActiveCount(), 1);
}

TEST_F(TweenTest, RotationTakesTheShortWayOrGoesBeyondAFullTurn) {
    Transform& fast = NewTransform("fast");
    Transform& beyond = NewTransform("beyond");
    fast.SetEulerAngles({0, 0, 10});
    Tweens::Rotate(fast, {0, 0, 350}, 1.0f).SetEase(Ease::Linear);  // -20 degrees, not +340
    Tweens::LocalRotate(beyond, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    float seen = 0;
    // A probe: its value stays 0, and only its setter matters, which reads the angle during the
    // tween update. At 0.75 s the angle is 540, seen as 180. One frame earlier it is 504, seen as
    // 144, so the probe has to run after the rotation within the same frame.
    Tweens::Service().Make<Tweener<float>>(
        [] { return 0.0f; }, [&](const float&) { seen = beyond.localEulerAngles().z; }, 0.0f, 1.0f);
    Run(0.5);
    // Halfway along the short way from 10 to -10. The long way would stand at 180.
    EXPECT_NEAR(fast.eulerAngles().z, 0.0f, 1e-2f);
    EXPECT_NEAR(beyond.localEulerAngles().z, 0.0f, 1e-2f);  // 360: one full turn done
    Run(0.25);
    EXPECT_NEAR(seen, 180.0f, 1e-1f);
    Run(0.3);
    EXPECT_NEAR(fast.eulerAngles().z, 350.0f, 1e-2f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyStarted) {
    Transform& t = NewTransform();
    t.SetLocalScale({1, 1, 1});
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 5, 1.0f);
    Run(0.05);
    EXPECT_GT(t.localScale().x, 1.05f);
    Run(0.5);
    ExpectNear(t.localScale(), {1, 1, 1}, 1e-5f);

    // The shake is additive: a move running beside it still lands, and the shake leaves
    // no offset behind, also when killed half way.
    Transform& cam = NewTransform("camera");
    Tweens::LocalMoveX(cam, 4.0f, 1.0f);
    Tweens::ShakePosition(cam, 0.5f, 1.0f);
    Run(0.25);
    // Taking off the vector's own x leaves y and z, which the move does not touch, so any length
    // here comes from the shake.
    EXPECT_GT((cam.localPosition() - Vector3{cam.localPosition().x, 0, 0}).magnitude(), 1e-3f);
    Run(1.0);
    ExpectNear(cam.localPosition(), {4, 0, 0}, 1e-4f);
    Tweens::ShakePosition(cam, 1.0f, 2.0f);
    Run(0.3);
    Tweens::Kill(cam);
    ExpectNear(cam.localPosition(), {4, 0, 0}, 1e-4f);
}

TEST_F(TweenTest, ColourAndFadeWorkOnAnyColourTarget) {
    GameObject& go = tw.world().CreateGameObject("tinted");
    Tinted& g = go.AddComponent<Tinted>();
    g.c = {1, 0, 0, 1};
    Tweens::Fade(g, 0.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    g.c.g = 1;  // a colour change elsewhere is kept: the fade writes the alpha alone
    Run(0.1);
    // 0.6 s of the fade are done: 1 - 0.6 = 0.4. A fade that wrote back a whole colour kept from
    // its start would also reset the green channel to 0.
    EXPECT_NEAR(g.c.a, 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(g.c.g, 1.0f);
    // Ends the fade first, or it would go on writing the alpha beside the colour tween.
    Tweens::Kill(g);
    Tweens::ColorTo(g, Color::blue(), 0.5f).SetEase(Ease::Linear);
    Run(0.6);
    EXPECT_EQ(g.c, Color::blue());
}

}  // namespace

namespace {

TEST_F(TweenTest, PlayForwardGoesOnFromWhereTheTweenStoodWithoutRewinding) {
    Transform& t = NewTransform();
    int completes = 0;
    // Keeps a handle and not the reference, since it is used again below after the tween has
    // ended.
    TweenHandle h =
        Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Run(0.4);
    EXPECT_EQ(Tweens::Pause(t), 1);
    Run(0.5);
    EXPECT_NEAR(t.position().x, 4.0f, 1e-3f);  // paused where it was
    EXPECT_EQ(Tweens::PlayForward(t), 1);
    Run(0.3);
    EXPECT_NEAR(t.position().x, 7.0f, 1e-3f);  // on from 4, not from 0
    h.PlayForward();                           // already playing: no change of course
    Run(0.35);
    // 0.4 + 0.3 + 0.35 s played make 1.05 s; the 0.5 s spent paused do not count.
    EXPECT_FLOAT_EQ(t.position().x, 10.0f);
    EXPECT_EQ(completes, 1);
    // A tween that is over stays over.
    h.PlayForward();
    EXPECT_EQ(Tweens::PlayForward(t), 0);
    Run(0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t.position().x, 10.0f);
}

}  // namespace
