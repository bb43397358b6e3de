/*
 * Drives the tween components through simulated time: a test builds an object, sets the tween's
 * fields, starts it, steps the world and then checks the transform, colour, sprite and callbacks.
 * Objects live in the fixture's world, and a component is mostly given one step before its first
 * play call. The time scale is global state that several tests set to 0, to tell tweens that stop
 * with the game from those that run on. Waits are chosen from the durations, so changing a
 * duration means changing the wait after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/tween/ImageTween.h"
#include "ui/tween/JellyEffect.h"
#include "ui/tween/MyTweenPosition.h"
#include "ui/tween/MyTweenRotation.h"
#include "ui/tween/MyTweenScale.h"
#include "ui/tween/PanelTween.h"
#include "ui/tween/UIManualSpriteAnimation.h"
#include "ui/tween/UIObjectShowEffect.h"
#include "ui/tween/UIPauseAnimation.h"
#include "ui/tween/UITweenColor.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

class TweenComponentsTest : public ::testing::Test {
  protected:
    // The test with scaled and colour tweens ends with the scale at 0; without this reset, scaled
    // tweens in a later test could stand still.
    void TearDown() override { engine::Time::SetTimeScale(1); }
    GameObject& Object(const char* name = "Piece") {
        auto& go = GameObject::Create(name);
        go.AddComponent<engine::RectTransform>();
        return go;
    }
    engine::TestWorld tw;
};

TEST_F(TweenComponentsTest, PositionMovesJumpAndRewind) {
    struct Case {
        const char* name;
        std::vector<Vector3> waypoints;
        Vector3 start, end;
    };
    const Case cases[] = {
        // Twice `to` on the way, then it jumps to `to`.
        {"factor", {}, {0, 0, 0}, {10, 0, 0}},
        // Back where Play began, after the last waypoint.
        {"waypoints", {{5, 5, 0}, {8, 0, 0}}, {1, 1, 0}, {1, 1, 0}},
    };
    // A fresh object per case keeps the first case's tween from moving the transform that the
    // second one measures.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = Object();
        go.transform().SetLocalPosition(c.start);
        auto& tw_ = go.AddComponent<MyTweenPosition>();
        tw_.to = {10, 0, 0};
        tw_.multiper = 2;
        tw_.duration = 0.5f;
        tw_.sequances = c.waypoints;
        int finished = 0;
        tw_.onFinish.AddListener([&] { ++finished; });
        tw.Step();
        tw_.Play();
        float farthest = 0;
        for (int i = 0; i < 90; ++i) {
            tw.Step();
            // The end position does not show the overshoot, so the peak is gathered step by step.
            farthest = std::max(farthest, go.transform().localPosition().x);
        }
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(go.transform().localPosition(), c.end);
        // `multiper` stretches the points on the way: 2 x 10 = 20 for `to`, and 2 x 8 = 16 for the
        // farther waypoint. With waypoints `to` must play no part, or the peak would be 20 here
        // too. The tolerance allows for steps that miss the exact peak.
        EXPECT_NEAR(farthest, c.waypoints.empty() ? 20.0f : 16.0f, 0.1f);
    }
    auto& go = Object();
    auto& tw_ = go.AddComponent<MyTweenPosition>();
    int finished = 0;
    tw_.onFinish.AddListener([&] { ++finished; });
    tw.Step();
    // Rewinding a tween that never played must not report a finish, even after a long wait.
    tw_.Rewind();  // already at `from`
    tw.StepSeconds(1.5);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenComponentsTest, ScaleAndRotationStops) {
    auto& go = Object();
    auto& scale = go.AddComponent<MyTweenScale>();
    scale.from = 0.2f;
    scale.to = 2;
    scale.duration = 0.5f;
    scale.numLoop = 3;
    tw.Step();
    double calledAt = -1;
    const double t0 = tw.clock().Seconds();
    scale.Play(1.0f, [&] { calledAt = tw.clock().Seconds() - t0; });
    // Past the callback at 1.5 s, but short of the 2.5 s that three loops of 0.5 s after the delay
    // would need, so Stop meets a running tween.
    tw.StepSeconds(1.7);
    EXPECT_NEAR(calledAt, 1.5, 0.02);  // delay + duration, whatever the loops
    scale.Stop();
    EXPECT_EQ(go.transform().localScale(), Vector3::one());

    // Set before the component is added, so 30 degrees is the resting angle that Stop must bring
    // back, not 90 or 180.
    go.transform().SetEulerAngles({0, 0, 30});
    auto& rotation = go.AddComponent<MyTweenRotation>();
    rotation.from = {0, 0, 90};
    rotation.to = {0, 0, 180};
    tw.Step();
    rotation.Play(nullptr);
    tw.StepSeconds(0.3);
    rotation.Stop();
    EXPECT_NEAR(go.transform().eulerAngles().z, 30.0f, 0.01f);
}

TEST_F(TweenComponentsTest, ScaledTweensHoldAtTimeScaleZeroColourTweensGoOn) {
    auto& go = Object();
    auto& img = go.AddComponent<engine::Image>();
    img.color = Color(0, 0, 0, 0);
    auto& colour = go.AddComponent<UITweenColor>();
    colour.from = Color(0, 0, 0, 0);
    colour.to = Color(0, 0, 0, 1);
    colour.duration = 0.5f;
    // With the return left on, the image would end at its original alpha of 0 and the check for 1
    // below would fail.
    colour.returnToOriginalColor = false;
    auto& scale = go.AddComponent<MyTweenScale>();
    scale.from = 0;
    scale.to = 1;
    scale.duration = 0.5f;
    tw.Step();
    engine::Time::SetTimeScale(0);
    bool faded = false;
    colour.Play([&] { faded = true; });
    scale.Play(nullptr);
    tw.StepSeconds(0.6);
    EXPECT_TRUE(faded);
    EXPECT_NEAR(img.color.a, 1.0f, 1e-4f);
    // The object's scale was 1 before Play, so 0 shows that `from` is applied even though no
    // scaled time passes.
    EXPECT_NEAR(go.transform().localScale().x, 0.0f, 1e-4f);
}

TEST_F(TweenComponentsTest, ColourPlayKillsARevertAndReturnsToTheOriginal) {
    auto& go = Object();
    auto& img = go.AddComponent<engine::Image>();
    img.color = Color(0.2f, 0.4f, 0.6f, 1);
    auto& colour = go.AddComponent<UITweenColor>();
    colour.from = Color(1, 0, 0, 1);
    colour.to = Color(0, 0, 1, 1);
    colour.duration = 0.3f;
    tw.Step();
    int reverted = 0, played = 0;
    colour.Revert([&] { ++reverted; });
    tw.StepSeconds(0.1);
    // Comes 0.1 s into a 0.3 s revert. The killed revert must drop its callback, and the colour to
    // return to must be the one from before the revert, not the half-faded one on the image now.
    colour.Play([&] { ++played; });
    tw.StepSeconds(0.5);
    EXPECT_EQ(reverted, 0);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(img.color, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(TweenComponentsTest, PunchesFadesAndPanels) {
    ImageTween::PunchImage(nullptr);
    ImageTween::FadeOut(static_cast<engine::Graphic*>(nullptr));
    auto& go = Object();
    tw.Step();
    ImageTween::PunchImage(&go.transform());
    tw.StepSeconds(0.1);
    ImageTween::PunchImage(&go.transform());  // completes the first at once, then punches anew
    tw.StepSeconds(0.5);
    // A second punch based on the half-punched scale would settle away from 1.
    EXPECT_NEAR(go.transform().localScale().x, 1.0f, 1e-4f);

    auto& img = go.AddComponent<engine::Image>();
    ImageTween::FadeOut(&img);
    // Set after the fade has begun: it must still finish, switch the object off and put the colour
    // back, so that the object is not transparent when shown again.
    engine::Time::SetTimeScale(0);
    tw.StepSeconds(0.6);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_EQ(img.color, Color::white());
    engine::Time::SetTimeScale(1);

    auto& bare = Object("Bare");
    auto& panel = bare.AddComponent<PanelTween>();
    panel.FadeIn();  // nothing to fade
    panel.OpenTween(0.2f, nullptr, 0.1f);
    // Checked before any step: the call itself folds the panel, so it is not seen open for a frame
    // first.
    EXPECT_EQ(bare.transform().localScale().y, 0.0f);
    tw.StepSeconds(0.4);
    EXPECT_NEAR(bare.transform().localScale().y, 1.0f, 1e-4f);
}

TEST_F(TweenComponentsTest, JellyWobbleFollowsItsWorkedExample) {
    for (JellyDir dir : {JellyDir::horizontal, JellyDir::vertical}) {
        auto& go = Object();
        auto& jelly = go.AddComponent<JellyEffect>();
        jelly.dir = dir;
        jelly.effectCount = 3;
        tw.Step();
        std::vector<Vector3> punches;
        bool done = false;
        jelly.PlayJellyEffect([&] { done = true; });
        // The first punch is set inside the call, so it is recorded before the loop starts looking
        // for changes.
        punches.push_back(jelly.punchX + jelly.punchY);
        for (int i = 0; i < 60 && !done; ++i) {
            const Vector3 before = jelly.punchX + jelly.punchY;
            tw.Step();
            // The ending step puts the punch fields back to their starting values; without the
            // `done` test that reset would count as a fourth punch.
            if (!done && !(jelly.punchX + jelly.punchY == before))
                punches.push_back(jelly.punchX + jelly.punchY);
        }
        EXPECT_TRUE(done);
        ASSERT_EQ(punches.size(), 3u);
        const float a = dir == JellyDir::horizontal ? 1 : 0;
        const Vector3 first =
            dir == JellyDir::horizontal ? Vector3(0.2f, -0.28571f, 0) : Vector3(-0.28571f, 0.2f, 0);
        EXPECT_NEAR(punches[0].x, first.x, 1e-4f);
        EXPECT_NEAR(punches[0].y, first.y, 1e-4f);
        // Each punch shrinks the last one. Along `dir` the factor is 0.4: 0.5, 0.2, 0.08, 0.032.
        // Across it the factor is 4/7 with the opposite sign: 0.5, 0.28571, 0.16327, 0.09329 in
        // size. The third x is therefore 0.032 for horizontal and -0.09329 for vertical.
        EXPECT_NEAR(punches[2].x, a ? 0.032f : -0.09329f, 1e-4f);
        EXPECT_EQ(jelly.effectCount, 0);
        EXPECT_EQ(jelly.punchX, Vector3(0.5f, 0, 0));
        // Used up: the next run only calls back.
        bool again = false;
        // `effectCount` is now 0, so the callback must come within the call, with no step in
        // between.
        jelly.PlayJellyEffect([&] { again = true; });
        EXPECT_TRUE(again);
    }
}

TEST_F(TweenComponentsTest, SpriteAnimationFrames) {
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    for (int i = 0; i < 4; ++i) {
        engine::Sprite s;
        s.name = "Frame" + std::to_string(i);
        frames.push_back(std::make_shared<const engine::Sprite>(s));
    }
    auto order = [&](bool pingPong, bool disable, int steps) {
        auto& go = Object();
        // Kept inactive while the fields are filled in, so the animation is first enabled with its
        // sprites and timing in place.
        go.SetActive(false);
        auto& img = go.AddComponent<engine::Image>();
        auto& anim = go.AddComponent<UIManualSpriteAnimation>();
        anim.sprites = frames;
        anim.timeEachFrame = 0.125f;  // eight exact steps of 1/64 s
        anim.isPingPong = pingPong;
        anim.disableWhenComplete = disable;
        go.SetActive(true);
        std::vector<int> seen;
        anim.Play();
        tw.Step(4, 1.0 / 64);  // sample each frame halfway through its showing
        for (int i = 0; i < steps; ++i) {
            // Stays -1 when the image shows none of the four frames; frames are told apart by
            // pointer, not by name.
            int index = -1;
            for (int f = 0; f < 4; ++f)
                if (img.sprite == frames[static_cast<std::size_t>(f)]) index = f;
            seen.push_back(index);
            tw.Step(8, 1.0 / 64);
        }
        return seen;
    };
    // Ping-pong shows frame 3 once at the turn but frame 0 twice between rounds. With
    // `disableWhenComplete` the fourth sample already finds no frame on the image.
    EXPECT_EQ(order(true, false, 12), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 0, 1, 2, 3, 2}));
    EXPECT_EQ(order(false, true, 6), (std::vector<int>{0, 1, 2, -1, -1, -1}));
}

TEST_F(TweenComponentsTest, PauseFanWithOneButtonAndTheStamp) {
    auto& dialog = Object("Dialog");
    auto& fan = dialog.AddComponent<UIPauseAnimation>();
    auto& button = Object("Home");
    button.transform().SetPosition({100, 50, 0});
    auto& press = button.AddComponent<engine::Button>();
    auto& pause = Object("Pause").AddComponent<engine::Button>();
    auto& target = Object("Target");
    fan.ElementUI = {engine::Ref<GameObject>(&button)};
    fan.btnPause = engine::Ref<engine::Button>(&pause);
    fan.target = engine::Ref<engine::Transform>(&target.transform());
    tw.Step();
    engine::Time::SetTimeScale(0);  // the pause dialog's fan runs while the game is paused
    fan.StartAnim();
    // The button is locked as soon as the fan starts and opens again once it has arrived, so it
    // cannot be pressed in flight.
    EXPECT_FALSE(press.interactable());
    tw.StepSeconds(0.5);
    EXPECT_TRUE(press.interactable());
    EXPECT_TRUE(pause.interactable());
    EXPECT_EQ(button.transform().position(), Vector3(100, 50, 0));
    bool folded = false;
    fan.RevertAnim([&] { folded = true; });
    tw.StepSeconds(0.5);
    EXPECT_TRUE(folded);
    EXPECT_TRUE(fan.canStart);
    // Folding brings the button onto the target, which was left at the origin.
    EXPECT_EQ(button.transform().position(), Vector3());
    fan.RevertAnim(nullptr);  // folded already: nothing
    fan.StartAnim();
    tw.StepSeconds(0.5);
    fan.RevertAnim(nullptr);  // the hidden step folds with no callback
    tw.StepSeconds(0.5);
    // `canStart` must come back without a callback too, or the fan could not be opened again.
    EXPECT_TRUE(fan.canStart);
    engine::Time::SetTimeScale(1);

    auto& stamp = Object("Stamp").AddComponent<UIObjectShowEffect>();
    stamp.duration = 0.3f;
    bool stamped = false;
    stamp.Play([&] { stamped = true; });
    // Play sets the double size at once, before any step. The waits then bracket the 0.3 s
    // duration: not done at 0.25 s, done at 0.35 s.
    EXPECT_EQ(stamp.transform().localScale(), Vector3(2, 2, 2));
    tw.StepSeconds(0.25);
    EXPECT_FALSE(stamped);
    tw.StepSeconds(0.1);
    EXPECT_TRUE(stamped);
    EXPECT_EQ(stamp.transform().localScale(), Vector3::one());
}

}  // namespace
