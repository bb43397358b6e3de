/*
 * Drives a TransitionManager through simulated time and checks the fade alpha, the picture shown
 * and the scene loaded at chosen moments. The fixture builds the fade image and the manager, and
 * each test sets the manager's fields before its first step so that they are in place when the
 * sequence begins. Expected times are sums of the fade and wait lengths, which is why the tests
 * step in small fixed amounts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/TransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::LogLevel;
using engine::SceneManager;

namespace {

constexpr double kStep = 0.01;

// Counts the calls to Begin and End and finishes only when the test sets finished, so the test
// decides how long the transition has to wait.
class FakeAction : public TransitionActionDelegate {
  public:
    void Begin() override { ++begun; }
    bool IsFinished() override { return finished; }
    void End() override { ++ended; }
    int begun = 0, ended = 0;
    bool finished = false;
};

// Gives each test its own world, a black fade image on a canvas of its own, and one manager that
// uses that image.
class TransitionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This size puts the centre at (400, 300), on which the tap position and the expected
        // splash rectangle depend.
        engine::Screen::SetSize(800, 600);
        SceneManager::RegisterScene("Scene_After", [] { engine::GameObject::Create("After"); });
        auto& canvasObject = engine::GameObject::Create("Fade canvas");
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>().sortingOrder = 100;
        auto& fadeObject = engine::GameObject::Create("Fade");
        fadeObject.AddComponent<engine::RectTransform>().SetParent(&canvasObject.transform(),
                                                                   false);
        fade = &fadeObject.AddComponent<engine::Image>();
        fade->color = engine::Color::black();
        // The fade image has to survive the scene change, because both the manager and the fixture
        // keep pointing at it.
        engine::DontDestroyOnLoad(canvasObject);

        auto& go = engine::GameObject::Create("Transitions");
        tm = &go.AddComponent<TransitionManager>();
        tm->NextScene = "Scene_After";
        tm->fadingTexture = fade;
    }

    static TransitionManager::Texture Picture(const std::string& name) {
        return engine::SpriteLibrary::Get(name);
    }
    double Now() { return tw.clock().Seconds(); }
    // A load is recognised by its error-level log entry; the active scene is checked separately, a
    // few steps later.
    bool Loaded() { return tw.log().Contains(LogLevel::Error, "ZQAutoIntro"); }
    // Press and release get a frame each so that an update sees both. A tap therefore takes 0.02 s
    // of test time.
    void Tap() {
        engine::InputSystem::Current().InjectPointerDown({400, 300});
        tw.Step(1, kStep);
        engine::InputSystem::Current().InjectPointerUp({400, 300});
        tw.Step(1, kStep);
    }
    void KeyPress(engine::KeyCode key) {
        engine::InputSystem::Current().InjectKeyDown(key);
        tw.Step(1, kStep);
        engine::InputSystem::Current().InjectKeyUp(key);
        tw.Step(1, kStep);
    }

    engine::TestWorld tw;
    engine::Image* fade = nullptr;
    TransitionManager* tm = nullptr;
};

}  // namespace

TEST_F(TransitionManagerTest, SplashSeriesFadesWaitsAndLoadsTheNextScene) {
    tm->SplashScreenContents = {Picture("SplashA"), Picture("SplashB")};
    const double start = Now();
    // Image 1: 3 s in from alpha 1, 3 s shown, 1.5 s out to 0.5.
    tw.StepSeconds(3.0 + 1.5, kStep);
    ASSERT_NE(engine::GameObject::Find("Logo texture"), nullptr);
    auto* logo = engine::GameObject::Find("Logo texture")->GetComponent<ScreenImage>();
    EXPECT_EQ(logo->texture->name, "SplashA");
    // (800 - 64) / 2 = 368 and (600 - 64) / 2 = 268.
    EXPECT_EQ(logo->GetScreenRect(), (engine::Rect{368, 268, 64, 64}));      // centred, pixel size
    const auto corners = logo->image()->rectTransform()->GetWorldCorners();  // screen pixels
    EXPECT_NEAR(corners[0].x, 368, 1e-3);
    EXPECT_NEAR(corners[0].y, 268, 1e-3);
    EXPECT_NEAR(corners[2].x, 432, 1e-3);
    EXPECT_NEAR(fade->color.a, 0.0f, 1e-4);
    tw.StepSeconds(3.0 + 0.1, kStep);
    // Out to 0.5 at 7.5 s, then straight into the next image's fade-in.
    EXPECT_NEAR(fade->color.a, 0.5f - 0.1f / 3.0f, 0.03);
    EXPECT_EQ(logo->texture->name, "SplashB");
    // Image 2: 1.5 s in from 0.5, 3 s shown, 1.5 s out.
    ASSERT_TRUE(tw.StepUntil([&] { return Loaded(); }, 2000, kStep));
    // 7.5 s for the first picture and 1.5 + 3 + 1.5 = 6 s for the second.
    EXPECT_NEAR(Now() - start, 13.5, 0.1);
    EXPECT_TRUE(tm->SplashScreenContents.empty());  // cleared at the end
    // The log entry comes before the change is complete, so the new scene gets two frames to
    // become active.
    tw.Step(2, kStep);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene_After");
    EXPECT_NE(engine::GameObject::Find("Transitions"), nullptr);  // kept across the change
}

TEST_F(TransitionManagerTest, TapEndsTheWaitAndTheStoryWaitsForOne) {
    tm->SplashScreenContents = {Picture("SplashA")};
    tm->ClickThroughStory = {Picture("Story1")};
    // 3 s of fade-in and half a second of the 3 s wait, which the tap then cuts short.
    tw.StepSeconds(3.5, kStep);
    const double tapped = Now();
    Tap();
    // Fade out (1.5 s), then the story fades in from 0.5 (1.5 s) and waits for a tap.
    tw.StepSeconds(3.2, kStep);
    // 3.2 s is just past 1.5 + 1.5 = 3 s, so the story picture is fully shown by now.
    EXPECT_EQ(engine::GameObject::Find("Logo texture")->GetComponent<ScreenImage>()->texture->name,
              "Story1");
    // Far longer than a splash picture's wait: a story picture must not move on by itself.
    tw.StepSeconds(20, kStep);
    EXPECT_FALSE(Loaded());
    Tap();
    ASSERT_TRUE(tw.StepUntil([&] { return Loaded(); }, 400, kStep));
    // 3.2 + 20 s pass up to the second tap, then the last fade-out takes 1.5 s. The tolerance
    // covers the frames used by the taps.
    EXPECT_NEAR(Now() - tapped, 23.2 + 1.5, 0.2);
}

TEST_F(TransitionManagerTest, EmptySplashListStaysIdle) {
    // Longer than the 7.5 s that one picture takes, so a sequence started by mistake would have
    // shown itself.
    tw.StepSeconds(10, kStep);
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(engine::GameObject::Find("Logo texture"), nullptr);
}

TEST_F(TransitionManagerTest, ActionRunsBetweenFadeOutAndFadeIn) {
    tm->SplashScreenOnLoad = false;
    // With an empty name there is no scene to change to, and the manager goes on to its fade-in.
    tm->NextScene = std::string();
    tw.StepSeconds(3.1, kStep);  // the fade-in after the (empty) first load
    EXPECT_NEAR(fade->color.a, 0.0f, 1e-4);
    EXPECT_FALSE(Loaded());

    auto action = std::make_shared<FakeAction>();
    tm->DoAction(action, true);
    // The fade-out takes 3 s: at 2.9 s the action must not have begun, and at 3.1 s it must have.
    tw.StepSeconds(2.9, kStep);
    EXPECT_EQ(action->begun, 0);
    tw.StepSeconds(0.2, kStep);
    EXPECT_EQ(action->begun, 1);
    tw.StepSeconds(5, kStep);
    EXPECT_NEAR(fade->color.a, 1.0f, 1e-4);  // the fade-in waits for the action
    EXPECT_EQ(action->ended, 0);
    action->finished = true;
    // One frame is enough for the manager to notice the finished action and call End; the fade-in
    // follows.
    tw.Step(1, kStep);
    EXPECT_EQ(action->ended, 1);
    tw.StepSeconds(3.1, kStep);
    EXPECT_NEAR(fade->color.a, 0.0f, 1e-4);
    EXPECT_FALSE(Loaded());
}

TEST_F(TransitionManagerTest, PauseKeyFreezesTimeAndATapResumes) {
    tm->SplashScreenOnLoad = false;
    tm->DetectPauseRequest = true;
    tm->PauseTexture = Picture("PauseImage");
    // Waits out the opening fade-in, so that alpha is 0 before the pause changes it.
    tw.StepSeconds(3.1, kStep);
    KeyPress(engine::KeyCode::Escape);
    EXPECT_TRUE(tm->GamePaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_NEAR(fade->color.a, 0.25f, 1e-4);
    ASSERT_NE(engine::GameObject::Find("Pause texture"), nullptr);
    tw.StepSeconds(2, kStep);
    EXPECT_NEAR(fade->color.a, 0.25f, 1e-4);  // fades count scaled time

    Tap();
    EXPECT_FALSE(tm->GamePaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The tap lasts two frames, too short for a 3 s fade, so alpha must have been put back
    // directly.
    EXPECT_NEAR(fade->color.a, 0.0f, 1e-4);
    EXPECT_EQ(engine::GameObject::Find("Pause texture"), nullptr);

    // The application's own pause signal must pause the game too, with no key pressed.
    tw.world().SendApplicationPause(true);
    EXPECT_TRUE(tm->GamePaused());
}

TEST_F(TransitionManagerTest, SecondInstanceRemovesItself) {
    auto& other = engine::GameObject::Create("More transitions");
    // The returned reference is not kept, because the component is already gone when the next line
    // looks for it, without a frame in between. The manager from SetUp stays the instance.
    other.AddComponent<TransitionManager>();
    EXPECT_EQ(other.GetComponent<TransitionManager>(), nullptr);
    EXPECT_EQ(TransitionManager::Instance().get(), tm);
}
