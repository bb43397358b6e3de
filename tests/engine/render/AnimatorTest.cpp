/*
 * Steps a TestWorld in fixed slices of time and checks which state an Animator is in, what a clip
 * writes to objects and when its events call their methods. Cat() builds a three-state controller
 * whose behaviour and clip events write lines into the fixture's log through the journal pointer,
 * so the order of the lines shows the order of the calls. The fixture's constructor sets journal
 * and registers the listener's methods by name, so both are ready before a state is entered. Two
 * tests do without the controller: one samples a clip directly, the other plays a legacy
 * Animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A global because AddBehaviour<ClampToOneSecond>() is given no log to write to. It is null
// outside a fixture's life, so the classes below may run only while a fixture lives.
std::vector<std::string>* journal = nullptr;

// Plays its state in one second whatever the clip's length, and reports when it is left:
// the way the animals time their landing.
class ClampToOneSecond : public StateMachineBehaviour {
  public:
    void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int) override {
        journal->push_back("enter " + s.name);
        // A clip of L seconds at speed L lasts one second: Land is 0.5 s long, so it plays at 0.5.
        a.SetSpeed(s.length);
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo& s, int) override {
        journal->push_back("exit " + s.name);
        // The speed belongs to the Animator, not to the state, so without this Run would go on at
        // Land's 0.5.
        a.SetSpeed(1.0f);
    }
};

class Listener : public Behaviour {
  public:
    void Footstep() { journal->push_back("Footstep"); }
    void Say(std::string what) { journal->push_back("Say " + what); }
};

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        journal = &log;
        // Clip events hold a method's name as text, so each method they call must be registered
        // under that same name.
        Reflect<Listener>("Listener")
            .Base<Behaviour>()
            .Method("Footstep", &Listener::Footstep)
            .Method("Say", &Listener::Say);
        tw.Step();
    }
    ~AnimatorTest() override { journal = nullptr; }

    std::shared_ptr<AnimatorController> Cat() {
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
        auto land = std::make_shared<AnimationClip>("Land", 0.5f, false);
        land->AddEvent({0.25f, "Footstep", {}});
        auto run = std::make_shared<AnimationClip>("Run", 0.4f, true);
        run->AddEvent({0.1f, "Say", Value("meow")});
        auto c = std::make_shared<AnimatorController>("Cat");
        c->AddParameter("Plane", AnimatorParameterType::Trigger);
        c->AddState("Idle", idle);
        c->AddState("Land", land).AddBehaviour<ClampToOneSecond>();
        c->AddState("Run", run);
        c->AddTransition("Idle", "Land").When(AnimatorConditionMode::If, "Plane");
        // Exit time counts clip lengths, not seconds: 1.0 is the end of Land, reached after one
        // second at half speed.
        c->AddTransition("Land", "Run").AtExitTime(1.0f);
        return c;
    }

    std::vector<std::string> log;
    TestWorld tw;
};

TEST_F(AnimatorTest, TriggerEntersTheStateWhoseBehaviourTimesItAndClipEventsCallByName) {
    GameObject& go = tw.world().CreateGameObject("cat");
    go.AddComponent<Listener>();
    Animator& anim = go.AddComponent<Animator>();
    anim.SetController(Cat());
    tw.Step(1, 0.1);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Idle"));

    anim.SetTrigger("Plane");
    tw.Step(1, 0.1);
    EXPECT_EQ(log, std::vector<std::string>{"enter Land"});
    EXPECT_FLOAT_EQ(anim.speed(), 0.5f);
    // The half-second clip plays at half speed: its event at 0.25 s comes after 0.5 s.
    tw.StepSeconds(0.45, 0.05);
    // Nine steps of 0.05 s at half speed bring the clip to 0.225 s; the tenth reaches the event at
    // 0.25 s.
    EXPECT_EQ(log.size(), 1u);
    tw.Step(1, 0.05);
    EXPECT_EQ(log.back(), "Footstep");
    tw.StepSeconds(0.45, 0.05);
    EXPECT_EQ(log.back(), "Footstep");
    tw.Step(1, 0.05);  // one second in: exit time reached
    EXPECT_EQ(log.back(), "exit Land");
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Run"));
    EXPECT_FLOAT_EQ(anim.speed(), 1.0f);
    // The looping run calls its event once a pass: at 0.1, 0.5 and 0.9 s.
    tw.StepSeconds(0.95, 0.05);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Say meow"), 3);
    EXPECT_FALSE(anim.GetBool("Plane"));  // the trigger was used up
}

TEST_F(AnimatorTest, ReactivationStartsOverAndBehavioursSurviveIt) {
    GameObject& go = tw.world().CreateGameObject("cat");
    Animator& anim = go.AddComponent<Animator>();
    anim.SetController(Cat());
    auto* behaviour = anim.GetBehaviour<ClampToOneSecond>();
    ASSERT_NE(behaviour, nullptr);
    const Ref<ClampToOneSecond> kept(behaviour);
    anim.SetTrigger("Plane");
    tw.Step(2, 0.1);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Land"));
    // No step runs between the two calls, so the reset has to come from the toggling itself; Land,
    // one second long, would otherwise still be playing.
    go.SetActive(false);
    go.SetActive(true);
    tw.Step(1, 0.1);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(kept.get(), anim.GetBehaviour<ClampToOneSecond>());
    anim.Play("Run");
    tw.Step(1, 0.1);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Run"));
    anim.SetTrigger("Nope");
    anim.Play("Nowhere");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "parameter 'Nope' does not exist"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no state named 'Nowhere'"));
}

TEST_F(AnimatorTest, ClipsKeyChildrenSpritesColoursAndActivity) {
    GameObject& root = tw.world().CreateGameObject("root");
    GameObject& body = tw.world().CreateGameObject("Body", &root.transform());
    GameObject& wing = tw.world().CreateGameObject("Wing", &body.transform());
    SpriteRenderer& sr = body.AddComponent<SpriteRenderer>();
    auto open = SpriteLibrary::Get("open-eyes");
    auto shut = SpriteLibrary::Get("shut-eyes");
    AnimationClip clip("Blink", 1.0f, false);
    clip.SetCurve("Body", ClipProperty::LocalPositionY, {{0, 0}, {1, 2}});
    clip.SetCurve("Body", ClipProperty::ColorA, {{0, 1}, {1, 0}});
    clip.SetCurve("", ClipProperty::LocalEulerZ, {{0, 0}, {1, 90}});
    clip.SetSpriteCurve("Body", {{0, open}, {0.5f, shut}});
    clip.SetActiveCurve("Body/Wing", {{0, true}, {0.75f, false}});
    // No object has this path; sampling passes over the curve and still applies the others.
    clip.SetCurve("Missing/Child", ClipProperty::LocalScaleX, {{0, 3}});
    // At 0.5 s the numeric curves blend: y is 1 between 0 and 2, alpha is 0.5, the angle 45.
    // Sprite and activity keys hold until the next key, which counts from its own time, so shut
    // already shows while Wing stays on until 0.75 s.
    clip.Sample(root, 0.5f);
    EXPECT_FLOAT_EQ(body.transform().localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(sr.color().a, 0.5f);
    EXPECT_NEAR(root.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(sr.sprite(), shut);
    EXPECT_TRUE(wing.activeSelf());
    clip.Sample(root, 0.8f);
    EXPECT_FALSE(wing.activeSelf());
    // Going back restores the open sprite: the result depends on the time given, not on earlier
    // samples.
    clip.Sample(root, 0.1f);
    EXPECT_EQ(sr.sprite(), open);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysItsDefaultClipOnActivationAndStopsAtItsEnd) {
    GameObject& go = tw.world().CreateGameObject("shield");
    // Kept inactive until the clip is set, because activation is what starts it.
    go.SetActive(false);
    go.AddComponent<Listener>();
    Animation& anim = go.AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("Break", 0.5f, false);
    clip->SetCurve("", ClipProperty::LocalScaleX, {{0, 1}, {0.5f, 2}});
    // Placed at the clip's very end, where it must still be called, and just once.
    clip->AddEvent({0.5f, "Say", Value("done")});
    anim.clip = clip;
    go.SetActive(true);
    EXPECT_TRUE(anim.isPlaying());
    tw.StepSeconds(0.5, 0.1);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"Say done"});
}

}  // namespace
