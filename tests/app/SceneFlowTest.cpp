/*
 * Drives scene changes from request to arrival and checks their timing, order and side effects. A
 * request goes to ZQSceneManager, waits for its delay, and hands over to the ZQLoadingManager
 * overlay, which fades in and loads the scene about one second later; a finish step and a fade-out
 * follow. While a change is running a further request is refused with a warning, so the tests wait
 * on IsChanging, and where needed on IsFadingOut, before they go on. The tests share a fixture
 * that begins in Scene_Login and advances a test clock; a separate test at the end checks the
 * camera bounds of ZQSystem.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/ZQLoadingManager.h"
#include "data/UserData.h"
#include "ui/GiftContent.h"
#include "app/LoadingWidgets.h"
#include "ui/MainSceneUI.h"
#include "ui/UIPopupManager.h"
#include "app/ZQSceneManager.h"
#include "app/ZQSystem.h"
#include "engine/render/Camera.h"
#include "cmd/GameRegistration.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"

using engine::LogLevel;
using engine::SceneManager;

namespace {

// Seconds per step: a limit of 400 steps is 4 s of clock time, and a tolerance of 0.03 is three
// steps.
constexpr double kTick = 0.01;

class SceneFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Scenes are loaded by name, so the registration has to come before the first load.
        tavimor::RegisterAll();
        SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kTick);
    }
    std::string Active() const { return SceneManager::GetActiveScene().name; }
    engine::Ref<ZQSceneManager> Manager() const { return ZQSceneManager::Instance(); }
    // Clock time until the condition holds.
    double TimeUntil(const std::function<bool()>& condition) {
        const double start = tw.clock().Seconds();
        // Gives up after 2000 steps, or 20 s. A timeout records a failure but still returns the
        // elapsed time, so the caller's own check runs as well.
        EXPECT_TRUE(tw.StepUntil(condition, 2000, kTick));
        return tw.clock().Seconds() - start;
    }
    engine::TestWorld tw;
};

TEST_F(SceneFlowTest, BootGoesThroughTheOverlayToTheTitleScene) {
    SceneManager::LoadSceneImmediate("Scene_Splash");
    const double t = TimeUntil([&] {
        // The log line is required as well as the scene, because it shows that the change went
        // through the manager's load action.
        return tw.log().Contains(">>> Load scene action: Scene_Login") && Active() == "Scene_Login";
    });
    EXPECT_NEAR(t, 1.0, 0.06);
    // Scene_Login was already loaded during set-up, so a second manager would show here if
    // arriving again made one.
    EXPECT_EQ(tw.world().FindObjectsOfType<ZQSceneManager>().size(), 1u);
}

TEST_F(SceneFlowTest, IntroPlaysOnceAtFirstLaunch) {
    // With the key gone this counts as a first launch; the intro writes it back as "true" when it
    // has played.
    engine::PlayerPrefs::DeleteKey("PlayIntro");
    SceneManager::LoadSceneImmediate("Scene_Intro");
    tw.StepSeconds(2.9, kTick);
    EXPECT_EQ(Active(), "Scene_Intro");
    const double t = TimeUntil([&] { return Active() == "Scene_Login"; });
    EXPECT_LT(t, 1.3);  // the end of the video, then boot through the overlay
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayIntro"), "true");

    SceneManager::LoadSceneImmediate("Scene_Intro");
    tw.Step(2, kTick);
    // The stored key makes the second visit skip the video and move on within two steps.
    EXPECT_EQ(Active(), "Scene_Splash");
}

TEST_F(SceneFlowTest, DelayThenOverlayThenLoadOneSecondLater) {
    Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.8f);
    const double toBegin =
        TimeUntil([&] { return tw.log().Contains(">>> Load scene action: Scene_MainMenu"); });
    // The log line marks the end of the requested 0.8 s delay; the overlay's own second is
    // measured separately below, which makes about 1.8 s in total.
    EXPECT_NEAR(toBegin, 0.8, 0.03);
    EXPECT_EQ(Active(), "Scene_Login");
    const double toScene = TimeUntil([&] { return Active() == "Scene_MainMenu"; });
    EXPECT_NEAR(toScene, 1.0, 0.05);
    // IsDone may turn true a little after the scene becomes active, so it is allowed ten more
    // steps.
    EXPECT_TRUE(tw.StepUntil([&] { return Manager()->IsDone; }, 10, kTick));
}

TEST_F(SceneFlowTest, OverlayFadesInWithTheWaitAndOutOnArrival) {
    auto overlay = ZQLoadingManager::Instance();
    ASSERT_TRUE(overlay->loading1 && overlay->progressPanel && overlay->progress2);
    Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
    tw.Step(2, kTick);  // the request waits a frame, then the overlay begins
    EXPECT_FALSE(overlay->progressPanel->gameObject().activeSelf());
    EXPECT_TRUE(overlay->progress2->activeSelf());
    EXPECT_TRUE(overlay->progress2->GetComponent<UILoading>()->running());
    tw.StepSeconds(0.26, kTick);
    // Only about 0.28 s have passed since the request, so the fade-in is complete well before the
    // load begins.
    EXPECT_NEAR(overlay->loading1->alpha, 1.0f, 1e-3f);
    EXPECT_EQ(Active(), "Scene_Login");  // the load starts one second after the fade-in began
    ASSERT_TRUE(tw.StepUntil([&] { return Active() == "Scene_MainMenu"; }, 200, kTick));
    tw.Step(3, kTick);
    // Three steps after arrival the fade-out is still under way; 0.3 s later it has ended, and the
    // moving bar is stopped and hidden with it.
    EXPECT_GT(overlay->loading1->alpha, 0.0f);
    tw.StepSeconds(0.3, kTick);
    EXPECT_NEAR(overlay->loading1->alpha, 0.0f, 1e-3f);
    EXPECT_FALSE(overlay->progress2->activeSelf());
    EXPECT_FALSE(overlay->progress2->GetComponent<UILoading>()->running());
}

TEST_F(SceneFlowTest, BootLeavesThePanelAsTheSceneSetIt) {
    auto overlay = ZQLoadingManager::Instance();
    // Switched on by hand so that a change by Begin would be visible: a normal load hides this
    // panel and shows progress2, while a load of Scene_Login leaves both as they were.
    overlay->progressPanel->gameObject().SetActive(true);
    overlay->loadScene = "Scene_Login";
    overlay->Begin();
    tw.Step(2, kTick);
    EXPECT_TRUE(overlay->progressPanel->gameObject().activeSelf());
    EXPECT_FALSE(overlay->progress2->activeSelf());
    EXPECT_TRUE(tw.StepUntil([&] { return overlay->checkEnd; }, 300,
                             kTick));  // no player record: no gift check
}

TEST_F(SceneFlowTest, PlaySceneGetsItsLevelAndStartsASecondAfterSetUp) {
    Manager()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(12), 0.0f);
    EXPECT_TRUE(tw.StepUntil(
        [] { return GamePlayManager::instance && GamePlayManager::instance->initCount > 0; }, 400,
        kTick));
    EXPECT_EQ(Manager()->param.AsInt(), 12);
    // Set-up and start are separate moments: at this point the level is initialised but play has
    // not begun, and the start comes one second later.
    EXPECT_EQ(GamePlayManager::instance->startCount, 0);
    const double toStart = TimeUntil([] { return GamePlayManager::instance->startCount > 0; });
    EXPECT_NEAR(toStart, 1.0, 0.03);

    // A later request with no parameter clears it.
    Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
    EXPECT_TRUE(tw.StepUntil([&] { return Active() == "Scene_MainMenu"; }, 400, kTick));
    EXPECT_TRUE(Manager()->param.IsNull());
}

TEST_F(SceneFlowTest, ASecondRequestWhileOneRunsIsRefused) {
    Manager()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(3), 0.0f);
    // Five steps in, the first request is still in the overlay's one-second wait, so the second
    // one meets a running change.
    tw.Step(5, kTick);
    Manager()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(4), 0.0f);
    // Three seconds cover the wait before the load and the start of play, with time left for a
    // wrongly accepted second request to show as another initialisation.
    tw.StepSeconds(3.0, kTick);
    ASSERT_TRUE(GamePlayManager::instance);
    EXPECT_EQ(GamePlayManager::instance->initCount, 1);
    // The refused request must not overwrite the parameter of the one that is running.
    EXPECT_EQ(Manager()->param.AsInt(), 3);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "another change is running"), 1);
    // Once it has finished, a new request goes through.
    Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
    EXPECT_TRUE(tw.StepUntil([&] { return Active() == "Scene_MainMenu"; }, 400, kTick));
}

// A level the table lacks sends the player back to the main menu through the overlay, and
// costs no life: the request made inside the play transition's finish step follows it.
TEST_F(SceneFlowTest, ALevelTheTableLacksGoesBackToTheMenuAndCostsNoLife) {
    UserData::Init();
    UserData::instance->stamina = 5;
    // The two passes take different paths to the same result: a level number that has no entry,
    // and no level number at all.
    for (const engine::Value& param : {engine::Value(99), engine::Value()}) {
        SCOPED_TRACE(param.IsNull() ? "no level" : "level 99");
        Manager()->LoadSceneWithLoading("Scene_ActionPhase", param, 0.0f);
        ASSERT_TRUE(tw.StepUntil([&] { return Active() == "Scene_ActionPhase"; }, 400, kTick));
        ASSERT_TRUE(tw.StepUntil([&] { return Active() == "Scene_MainMenu"; }, 400, kTick));
        // Longer than the overlay's one-second wait, so a stray further change would have moved
        // the scene by now.
        tw.StepSeconds(1.5, kTick);
        EXPECT_EQ(Active(), "Scene_MainMenu");
        EXPECT_FALSE(Manager()->IsChanging());
        EXPECT_EQ(UserData::instance->stamina, 5);
    }
    EXPECT_TRUE(tw.log().Contains("level 99 is not in the level table; back to the main menu"));
    // A count of zero shows that the way back was accepted although it was asked for from inside
    // the finish step of another change.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "another change is running"), 0);
    EXPECT_FALSE(tw.log().Contains("no level is set up"));
    // The overlay's bar of the way back is not hidden by the fade-out of the way in.
    auto overlay = ZQLoadingManager::Instance();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->IsFadingOut());
}

// A load asked for while the last one's overlay fades out (a level button tapped as the menu
// appears, as `--level` does) shows its own moving bar for the whole of its load.
TEST_F(SceneFlowTest, ALoadAskedForDuringTheFadeOutShowsItsMovingBar) {
    auto overlay = ZQLoadingManager::Instance();
    ASSERT_TRUE(overlay && overlay->loading1 && overlay->progress2);
    auto* bar = overlay->progress2->GetComponent<UILoading>();
    ASSERT_TRUE(bar && bar->LoadingSlider);
    Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return Active() == "Scene_MainMenu"; }, 400, kTick));
    // Two steps after arrival the fade-out has begun but not ended, which is the moment this test
    // needs.
    tw.Step(2, kTick);
    ASSERT_TRUE(overlay->IsFadingOut());
    Manager()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(3), 0.0f);
    // The old fade-out ends first, with the overlay clear; then the new bar slides on.
    bool begun = false;
    // Starts at 0, so the final check against -50 also fails if the loop never saw the bar move.
    float x = 0;
    for (int i = 0; i < 400 && Active() != "Scene_ActionPhase"; ++i) {
        tw.Step(1, kTick);
        if (overlay->IsFadingOut()) continue;
        // Between the old fade-out and the new fade-in the bar may be off, but only with the
        // overlay fully clear. Once the bar has been seen, an inactive bar fails the assertion
        // below.
        if (!begun && !overlay->progress2->activeSelf()) {
            EXPECT_NEAR(overlay->loading1->alpha, 0.0f, 1e-3f);
            continue;
        }
        const float now = bar->LoadingSlider->transform().localPosition().x;
        ASSERT_TRUE(overlay->progress2->activeSelf());
        ASSERT_TRUE(bar->running());
        if (begun) {
            // The bar slides towards negative x; a jump back to the right would mean that it was
            // restarted during the load.
            EXPECT_LE(now, x);
        }
        begun = true;
        x = now;
    }
    ASSERT_EQ(Active(), "Scene_ActionPhase");
    EXPECT_TRUE(overlay->progress2->activeSelf());
    EXPECT_TRUE(bar->running());
    EXPECT_LT(x, -50.0f);
    EXPECT_NEAR(overlay->loading1->alpha, 1.0f, 1e-3f);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "another change is running"), 0);
}

// No request runs after one made later: a way back queued in a finish step holds the flow, so
// a request made during the fade-out that follows is refused, and so is a second request made
// in the same finish step.
TEST_F(SceneFlowTest, NoRequestRunsAfterALaterOne) {
    UserData::Init();
    // Scenes in order of appearance. It must hold the current scene before run is called, because
    // run reads its last element.
    std::vector<std::string> seen;
    auto run = [&] {
        for (int i = 0; i < 800; ++i) {
            tw.Step(1, kTick);
            if (seen.back() != Active()) seen.push_back(Active());
            // Both conditions are needed: a change can be over while its overlay is still fading
            // out, and a waiting request could follow after that.
            if (!Manager()->IsChanging() && !ZQLoadingManager::Instance()->IsFadingOut()) return;
        }
        ADD_FAILURE() << "the changes did not end";
    };
    // Level 99 is not in the table: its finish step sends the player back to the menu.
    Manager()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(99), 0.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return Active() == "Scene_ActionPhase"; }, 400, kTick));
    // Arrival and the start of the fade-out can be a few steps apart. The way back is already
    // queued by then, so the request for the shop comes later and is the one refused.
    ASSERT_TRUE(tw.StepUntil([] { return ZQLoadingManager::Instance()->IsFadingOut(); }, 5, kTick));
    seen = {Active()};
    Manager()->LoadSceneWithLoading("Scene_Shop", engine::Value(), 0.0f);
    run();
    EXPECT_EQ(seen, (std::vector<std::string>{"Scene_ActionPhase", "Scene_MainMenu"}));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Scene change to Scene_Shop ignored"), 1);

    seen = {Active()};
    // The callback is the finish step of the change to the shop. Its first request is queued and
    // takes the flow, so the second is refused and the scenes run menu, shop, gallery.
    Manager()->Load("Scene_Shop", [&] {
        Manager()->LoadSceneWithLoading("Scene_Gallery", engine::Value(), 0.0f);
        Manager()->LoadSceneWithLoading("Scene_Inbox", engine::Value(), 0.0f);
    });
    run();
    EXPECT_EQ(seen, (std::vector<std::string>{"Scene_MainMenu", "Scene_Shop", "Scene_Gallery"}));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Scene change to Scene_Inbox ignored"), 1);
}

// Every way a change ends lets the next request through: an empty name the overlay declines,
// an unknown scene, and an overlay wait stopped half-way.
TEST_F(SceneFlowTest, EveryWayAChangeEndsClearsTheRunningMark) {
    const struct {
        const char* name;
        std::function<void()> start;
    } endings[] = {
        {"empty name", [&] { Manager()->LoadSceneWithLoading("", engine::Value(), 0.0f); }},
        {"unknown scene",
         [&] { Manager()->LoadSceneWithLoading("Scene_Nowhere", engine::Value(), 0.0f); }},
        {"overlay wait stopped",
         [&] {
             Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
             // The steps let the overlay's wait begin; stopping the routines before that would not
             // interrupt it half-way.
             tw.Step(3, kTick);
             ZQLoadingManager::Instance()->StopAllRoutines();
         }},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        e.start();
        EXPECT_TRUE(tw.StepUntil([&] { return !Manager()->IsChanging(); }, 400, kTick));
        // None of the three endings reaches a new scene, so the player is still where the change
        // began.
        EXPECT_EQ(Active(), "Scene_Login");
        Manager()->LoadSceneWithLoading("Scene_Shop", engine::Value(), 0.0f);
        EXPECT_TRUE(tw.StepUntil([&] { return Active() == "Scene_Shop"; }, 400, kTick));
        EXPECT_TRUE(tw.StepUntil([&] { return !Manager()->IsChanging(); }, 400, kTick));
        // The next request waits for the fade-out; the overlay's wait must be running when
        // it is stopped.
        EXPECT_TRUE(
            tw.StepUntil([] { return !ZQLoadingManager::Instance()->IsFadingOut(); }, 100, kTick));
        // Puts the next case back at the scene that the check above expects.
        SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kTick);
    }
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "another change is running"), 0);
}

TEST_F(SceneFlowTest, NothingProgressesAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    Manager()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
    // The steps go on for 3 s, far beyond the usual second, but the waits run on scaled time and
    // do not advance.
    tw.StepSeconds(3.0, kTick);
    EXPECT_EQ(Active(), "Scene_Login");
    engine::Time::SetTimeScale(1);
    // The request made at scale zero is not lost: it completes without being asked for again.
    EXPECT_TRUE(tw.StepUntil([&] { return Active() == "Scene_MainMenu"; }, 400, kTick));
}

TEST_F(SceneFlowTest, UnknownSceneNameKeepsThePreviousTransition) {
    Manager()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(1), 0.0f);
    // Enough for the overlay's second and the second before play starts, so the first change is
    // over and its transition is the one held.
    tw.StepSeconds(2.5, kTick);
    auto previous = Manager()->currentLoading;
    ASSERT_TRUE(previous);
    Manager()->Load("Scene_LevelEditor", nullptr);
    // The manager holds no transition for this name and keeps the old one, yet the scene itself
    // still loads, as the next line checks.
    EXPECT_EQ(Manager()->currentLoading, previous);
    EXPECT_TRUE(tw.StepUntil([&] { return Active() == "Scene_LevelEditor"; }, 100, kTick));
}

TEST_F(SceneFlowTest, GiftPopupOnceOnTheMainMenuAtLevelsFiveAndThirteen) {
    struct Case {
        const char* scene;
        int level, giftLevel;
        bool shown;
        Booster booster;
    };
    // A gift needs the main menu, level 5 or 13, and a stored gift level below the player's. The
    // last case has level 5 but 13 on record, so nothing is shown.
    const Case cases[] = {
        {"Scene_MainMenu", 5, 0, true, Booster::BombShield},
        {"Scene_MainMenu", 13, 5, true, Booster::Lightning},
        {"Scene_Shop", 5, 0, false, {}},
        {"Scene_MainMenu", 6, 0, false, {}},
        {"Scene_MainMenu", 5, 13, false, {}},
    };
    UserData::Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level));
        UserData::instance->level = c.level;
        engine::PlayerPrefs::SetInt("GiftLevel", c.giftLevel);
        Manager()->LoadSceneWithLoading(c.scene, engine::Value(), 0.0f);
        // Without this, the wait for the change to end could succeed at once, before the change
        // had begun.
        ASSERT_TRUE(Manager()->IsChanging());
        ASSERT_TRUE(tw.StepUntil([&] { return !Manager()->IsChanging(); }, 400, kTick));
        ASSERT_EQ(Active(), c.scene);

        tw.StepSeconds(0.6, kTick);
        // The popup comes between 0.6 and 0.7 s after the change ends, so it must be absent here
        // and present after the next 0.1 s.
        EXPECT_EQ(UIPopupManager::GetCurrentPopup(), nullptr);
        tw.StepSeconds(0.1, kTick);
        UIPopup* popup = UIPopupManager::GetCurrentPopup();
        ASSERT_EQ(popup != nullptr, c.shown);
        // Showing the gift records the player's level, which is what prevents a second gift;
        // otherwise the record stays as it was.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GiftLevel"), c.shown ? c.level : c.giftLevel);
        if (!c.shown) continue;
        EXPECT_EQ(popup->dialogName, UIPopupName::UIGift);
        // The cast throws if the popup's parameter holds another type, which fails the test.
        const auto& gifts = std::any_cast<const std::vector<GiftContent>&>(popup->parameter);
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts[0].booster, c.booster);
        EXPECT_EQ(gifts[0].amount, 3);
        // The next arrival shows nothing.
        Manager()->LoadSceneWithLoading(c.scene, engine::Value(), 0.0f);
        ASSERT_TRUE(tw.StepUntil([&] { return Manager()->IsDone && !Manager()->IsChanging(); }, 400,
                                 kTick));
        tw.StepSeconds(1.0, kTick);
        // One second is past the usual 0.7 s, and a null result also shows that the earlier popup
        // did not outlive the scene change.
        EXPECT_EQ(UIPopupManager::GetCurrentPopup(), nullptr);
    }
}

TEST_F(SceneFlowTest, GuardSendsAStraySceneBackToTheTitle) {
    SceneManager::LoadSceneImmediate("Scene_MainMenu");  // drops nothing: SceneManager is kept
    EXPECT_FALSE(tw.log().Contains("ZQ Comeback Splash Screen"));
    engine::Object::DestroyImmediate(engine::GameObject::Find("SceneManager"));
    SceneManager::LoadSceneImmediate("Scene_Shop");
    // The warning is checked before the next step because it is logged during the load itself; the
    // move to the title scene needs that step.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "ZQ Comeback Splash Screen"), 1);
    tw.Step(1, kTick);
    EXPECT_EQ(Active(), "Scene_Login");
}

// The screen's corners on the ground, seen by a camera looking down from y = 10.
TEST(ZQSystemBounds, CornersOfTheScreenOnTheGround) {
    engine::TestWorld tw;
    auto& go = tw.world().CreateGameObject("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({1, 10, 2});
    // Turned 90 degrees about x, the camera looks straight down, so the width of the screen lies
    // along world x and its height along world z.
    go.transform().SetEulerAngles({90, 0, 0});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5);
    auto& system = tw.world().CreateGameObject("System").AddComponent<ZQSystem>();
    system.CalculateBound();
    // An orthographic size of 5 is half the height, so the view is 10 deep and 10 times the aspect
    // ratio wide, centred on the camera's x = 1 and z = 2.
    EXPECT_NEAR(system.boundRight - system.boundLeft, 10 * camera.aspect(), 1e-3);
    EXPECT_NEAR((system.boundLeft + system.boundRight) / 2, 1, 1e-3);
    // The absolute value leaves open which of the two edges has the larger z.
    EXPECT_NEAR(std::abs(system.boundTop - system.boundBottom), 10, 1e-3);
    EXPECT_NEAR((system.boundBottom + system.boundTop) / 2, 2, 1e-3);
}

}  // namespace
