/*
 * Tests ValueTween, which takes its settings as named parameters and reports back by calling
 * component methods by name. The components here record those calls, and RegisterFader makes their
 * methods known to reflection, so it has to run before a tween looks one up. Tests start a tween
 * on an object, step the world, then compare the recorded values and calls. Two of them start the
 * next lap from within the completion call of the last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

using namespace engine;

namespace {

class Fader : public Behaviour {
  public:
    std::vector<float> values;
    std::vector<std::string> calls;
    void UpdateAlpha(float v) { values.push_back(v); }
    void Finish() { calls.push_back("Finish"); }
    void FinishWith(int n) { calls.push_back("FinishWith " + std::to_string(n)); }
    void Lap() {
        calls.push_back("Lap");
        // Lap has just added its own entry, so one entry starts a second lap and two end the
        // chain.
        if (calls.size() < 2) Restart();
    }
    void Restart();
};

// Flies a path of marks lap after lap: each lap a new tween, or the same one restarted.
class LapFlyer : public Behaviour {
  public:
    bool reuse = false;
    int laps = 0;
    // Holds references to transforms, not positions, so that a lap can read where the marks are
    // when it starts.
    std::vector<Ref<Transform>> marks;
    TweenHandle lap;
    void Fly() {
        // The first call finds no tween behind the handle and makes one, whatever reuse says.
        // Later calls come from Lapped, inside the completion, and restart works there only if the
        // handle still reaches the tween that is completing.
        if (Tween* t = lap.get(); reuse && t) {
            t->Restart();
            return;
        }
        Tween* made = ValueTween::MoveTo(gameObject(), TweenArgs()
                                                           .Set("path", marks)
                                                           .Set("time", 1.0f)
                                                           .Set("easetype", Ease::Linear)
                                                           .Set("oncomplete", "Lapped"));
        // In a helper this leaves only Fly, not the whole test, but it does mark the test as
        // failed and keeps a null from being dereferenced below.
        ASSERT_NE(made, nullptr);
        lap = *made;
    }
    void Lapped() {
        ++laps;
        Fly();
    }
};

// Runs in each fixture's constructor, so the same types can be registered several times in one
// process. A method that a tween is to call by name needs an entry here.
void RegisterFader() {
    Reflect<Fader>("Fader")
        .Base<Behaviour>()
        .Method("UpdateAlpha", &Fader::UpdateAlpha)
        .Method("Finish", &Fader::Finish)
        .Method("FinishWith", &Fader::FinishWith)
        .Method("Lap", &Fader::Lap);
    Reflect<LapFlyer>("LapFlyer").Base<Behaviour>().Method("Lapped", &LapFlyer::Lapped);
}

void Fader::Restart() {
    // A lap started again from its own completion call, the way a path is flown lap after lap.
    ValueTween::MoveTo(gameObject(), TweenArgs()
                                         .Set("name", "Move7")
                                         .Set("path", std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}})
                                         .Set("time", 1.0f)
                                         .Set("easetype", "linear")
                                         .Set("oncomplete", "Lap"));
}

class ValueTweenTest : public ::testing::Test {
  protected:
    ValueTweenTest() {
        RegisterFader();
        // Uses up the first frame, which carries no delta, so that the steps counted in the tests
        // all move time.
        tw.Step();
    }
    TestWorld tw;
};

TEST_F(ValueTweenTest, CallsItsNamedUpdateAndCompleteMethods) {
    GameObject& go = tw.world().CreateGameObject("overlay");
    Fader& f = go.AddComponent<Fader>();
    ASSERT_NE(ValueTween::ValueTo(go, TweenArgs()
                                          .Set("from", 0.0f)
                                          .Set("to", 1.0f)
                                          .Set("time", 0.25f)
                                          .Set("onupdate", "UpdateAlpha")
                                          .Set("oncomplete", "Finish")),
              nullptr);
    tw.Step(1, 0.125);
    ASSERT_EQ(f.values.size(), 1u);
    // One step of 0.125 s is half of the 0.25 s, and 1 - 2^-5 = 0.96875.
    EXPECT_NEAR(f.values[0], 1.0f - std::pow(2.0f, -5.0f),
                1e-4f);  // exponential ease-out by default
    tw.Step(3, 0.125);
    EXPECT_FLOAT_EQ(f.values.back(), 1.0f);
    // Of the three further steps only the first still belongs to the tween. The other two come
    // after its end and must add neither a value nor a second Finish.
    EXPECT_EQ(f.values.size(), 2u);
    EXPECT_EQ(f.calls, std::vector<std::string>{"Finish"});
}

// The owner has no Fader, so the calls arrive only if both target parameters are followed. The
// first tween has no update method, so the receiver's values come from spin alone.
TEST_F(ValueTweenTest, CompletionTargetParamsAndStopByName) {
    GameObject& owner = tw.world().CreateGameObject("owner");
    GameObject& other = tw.world().CreateGameObject("other");
    Fader& receiver = other.AddComponent<Fader>();
    ValueTween::ValueTo(owner, TweenArgs()
                                   .Set("from", 1)
                                   .Set("to", 0)
                                   .Set("time", 0.5f)
                                   .Set("easetype", Ease::Linear)
                                   .Set("oncomplete", "FinishWith")
                                   .Set("oncompletetarget", other)
                                   .Set("oncompleteparams", 3));
    ValueTween::ValueTo(owner, TweenArgs()
                                   .Set("name", "spin")
                                   .Set("from", 0)
                                   .Set("to", 360)
                                   .Set("onupdate", "UpdateAlpha")
                                   .Set("onupdatetarget", other));
    tw.Step(1, 0.1);
    // Stops the tween by its name and leaves the unnamed one on the same object running, which is
    // why FinishWith still arrives at 0.5 s.
    EXPECT_EQ(ValueTween::Stop(owner, "spin"), 1);
    EXPECT_EQ(ValueTween::Stop(owner, "spin"), 0);
    const auto seen = receiver.values.size();
    tw.StepSeconds(0.6, 0.1);
    EXPECT_EQ(receiver.values.size(), seen);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"FinishWith 3"});
}

TEST_F(ValueTweenTest, PathMoveGoesToThePathFirstAndRestartsFromItsCompletion) {
    GameObject& cat = tw.world().CreateGameObject("cat");
    Fader& f = cat.AddComponent<Fader>();
    // Starting 2 units before the first mark makes the lap 4 units long, the way there included. A
    // tween that jumped to the mark would stand at 1 after half the time, not at 0.
    cat.transform().SetPosition({-2, 0, 0});
    ValueTween::MoveTo(cat, TweenArgs()
                                .Set("name", "Move7")
                                .Set("path", std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}})
                                .Set("time", 1.0f)
                                .Set("easetype", "linear")
                                .Set("oncomplete", "Lap"));
    tw.StepSeconds(0.5, 0.05);
    EXPECT_NEAR(cat.transform().position().x, 0.0f, 1e-3f);  // half of the way from -2 to 2
    tw.StepSeconds(0.55, 0.05);
    EXPECT_EQ(f.calls, std::vector<std::string>{"Lap"});
    // The second lap runs from where the first ended (2) back to the path's start, then on:
    // 0.55 s of a 4-unit lap in 1 s.
    tw.StepSeconds(0.5, 0.05);
    EXPECT_NEAR(cat.transform().position().x, 0.2f, 1e-3f);
    // The second lap was started inside the completion call under the same name. Exactly one match
    // shows that the finished lap no longer counts.
    EXPECT_EQ(ValueTween::Stop(cat, "Move7"), 1);
}

TEST_F(ValueTweenTest, APathRestartedFromItsCompletionFliesAsANewTweenWouldAndReadsThePathAgain) {
    GameObject& start = tw.world().CreateGameObject("start");
    GameObject& end = tw.world().CreateGameObject("end");
    start.transform().SetPosition({0, 1, 0});
    end.transform().SetPosition({2, 1, 0});
    LapFlyer* flyers[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& cat = tw.world().CreateGameObject("cat");
        cat.transform().SetPosition({-1, 0, 0});
        flyers[i] = &cat.AddComponent<LapFlyer>();
        flyers[i]->marks = {Ref<Transform>(&start.transform()), Ref<Transform>(&end.transform())};
        // Flyer 0 makes a new tween for each lap and flyer 1 restarts its first one. Everything
        // else is equal, so their positions can be compared frame by frame.
        flyers[i]->reuse = i == 1;
        flyers[i]->Fly();
    }
    const Tween* flown = flyers[1]->lap.get();
    float lowest = 0;
    // Frames that do not divide a lap, and a path that moves mid-lap: the next lap sees it.
    for (int frame = 0; frame < 120; ++frame) {
        // Frame 50 is about 1.5 s in, during the second lap. That lap keeps the path it started
        // with, and the third is the first to read the new mark.
        if (frame == 50) end.transform().SetPosition({3, -1, 0});
        tw.Step(1, 0.03);
        const Vector3 a = flyers[0]->transform().position();
        const Vector3 b = flyers[1]->transform().position();
        // ASSERT stops at the first frame where the two differ and prints its number, instead of
        // repeating the failure for the frames after it.
        ASSERT_FLOAT_EQ(a.x, b.x) << frame;
        ASSERT_FLOAT_EQ(a.y, b.y) << frame;
        lowest = std::min(lowest, b.y);
    }
    // Both marks start at y = 1, so reaching -1 shows that a restarted lap read the moved end
    // mark.
    EXPECT_NEAR(lowest, -1.0f, 1e-4f);
    // 120 frames of 0.03 s make 3.6 s: three laps done and a fourth under way, which is why both
    // tweens are still active below.
    EXPECT_EQ(flyers[0]->laps, 3);
    EXPECT_EQ(flyers[1]->laps, 3);
    EXPECT_EQ(flyers[1]->lap.get(), flown);
    EXPECT_EQ(Tweens::Service().ActiveCount(), 2);
}

TEST_F(ValueTweenTest, EndsQuietlyWithItsObjectAndWarnsOnBadParameters) {
    GameObject& go = tw.world().CreateGameObject("owner");
    Fader& f = go.AddComponent<Fader>();
    ValueTween::ValueTo(go, TweenArgs()
                                .Set("from", 0)
                                .Set("to", 1)
                                .Set("onupdate", "UpdateAlpha")
                                .Set("oncomplete", "Finish"));
    tw.Step(1, 0.1);
    go.SetActive(false);
    tw.StepSeconds(1.5, 0.1);
    go.SetActive(true);
    tw.StepSeconds(1.5, 0.1);
    // The single value comes from the step before the object was switched off. Switching off ends
    // the tween and does not just pause it, since nothing more arrives after the object is active
    // again.
    EXPECT_EQ(f.values.size(), 1u);
    EXPECT_TRUE(f.calls.empty());

    // A start value that is not a number is refused: no tween is made and the caller gets null.
    EXPECT_EQ(ValueTween::ValueTo(go, TweenArgs().Set("from", "zero").Set("to", 1)), nullptr);
    // An unknown parameter and a missing method are milder: each is logged, and the tween is
    // stepped three times to show that the missing method is not reported again.
    ValueTween::ValueTo(
        go, TweenArgs().Set("from", 0).Set("to", 1).Set("onupdate", "Missing").Set("colour", 1));
    tw.StepSeconds(0.3, 0.1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "unknown parameter 'colour'"));
    EXPECT_EQ(tw.log().Count("method Missing"), 1);  // reported once, not every step
}

}  // namespace
