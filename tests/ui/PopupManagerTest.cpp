/*
 * Checks the popup manager on probe popups: what showing, hiding and going back do to the current
 * popup, the list of recently used ones, the dark background and the tap armed on it. The static
 * calls find the manager by themselves, so a test has one live scene at a time and destroys it
 * before building another. Popups without an effect finish showing within the call, while those
 * with one need simulated time first. The last tests measure the motions themselves, by stepping
 * the clock and reading positions.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/PopupFixture.h"

using uitest::MakePopupScene;
using uitest::ProbePopup;
using P = UIPopupName;

namespace {

class PopupManagerTest : public ::testing::Test {
  protected:
    // Time scale is global, and some tests set it to 0, so it is restored even when one of them
    // stops early.
    void TearDown() override { engine::Time::SetTimeScale(1); }
    // Presses and releases at the centre of the 540 by 960 screen, with a step after each so that
    // the event is handled before the next one.
    void Tap() {
        engine::EventSystem::Of(tw.world()).PointerDown(0, {270, 480});
        tw.Step();
        engine::EventSystem::Of(tw.world()).PointerUp(0, {270, 480});
        tw.Step();
    }
    engine::TestWorld tw;
};

// What a tap on the dark background does while a key's popup is in front.
enum class TapDoes { Nothing, Closes, ClosesWithEvent, Continues, Exits, BacksOut };

struct TapCase {
    P key;
    TapDoes does;
    bool armed;  // the tap is armed for the popup (every key but UIEndLose2)
};

// Being armed and closing are separate things: the pause dialog's tap is armed and takes the
// press, yet the dialog stays open.
const TapCase kTapCases[] = {
    {P::UIEnterGame, TapDoes::ClosesWithEvent, true},
    {P::UIEndWin, TapDoes::Nothing, true},  // loads the main menu (no scene manager here)
    {P::UIEndLose, TapDoes::Nothing, true},
    {P::UIEndLose2, TapDoes::Nothing, false},
    {P::UIPauseGame, TapDoes::Nothing, true},
    {P::UITurnConfirm, TapDoes::Nothing, true},
    {P::UIRetry, TapDoes::Closes, true},
    {P::UIBuyBooster, TapDoes::BacksOut, true},
    {P::UIQuitGame, TapDoes::Continues, true},
    {P::UIMission, TapDoes::Nothing, true},
    {P::UIFacebookFriends, TapDoes::Nothing, true},
    {P::UIDailyBonus, TapDoes::Nothing, true},
    {P::UIMail, TapDoes::Nothing, true},
    {P::UISetting, TapDoes::Exits, true},
    {P::UIMoreLive, TapDoes::ClosesWithEvent, true},
    {P::UIGift, TapDoes::Nothing, true},
    {P::UIHUD, TapDoes::Nothing, true},
};

TEST_F(PopupManagerTest, ShowHideAndBackgroundTapForEveryKey) {
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE(engine::EnumName(c.key));
        // A new scene per key starts the counters, the tap and the recent list from nothing.
        auto scene = MakePopupScene();
        tw.Step();
        ProbePopup& popup = scene.Popup(c.key);
        EXPECT_FALSE(popup.gameObject().activeSelf());
        EXPECT_FALSE(scene.BackgroundShown());

        UIPopupManager::Show(c.key, 7, false, false);
        EXPECT_TRUE(tw.log().Contains("show UI: " + engine::EnumName(c.key)));
        EXPECT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(std::any_cast<int>(popup.parameter), 7);
        EXPECT_EQ(popup.shows, 1);
        EXPECT_EQ(popup.shown, 1);  // no effect: shown at once
        EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &popup);
        EXPECT_TRUE(scene.BackgroundShown());
        EXPECT_EQ(scene.tap->isInit, c.armed);
        tw.StepSeconds(0.5);

        // Time is frozen first because a tap beside the retry dialog must also set the scale back
        // to 1. At a scale of 1 the check below would pass without that.
        if (c.key == P::UIRetry) engine::Time::SetTimeScale(0);
        Tap();
        EXPECT_EQ(tw.log().Contains("Pointer down"), c.armed);
        // BacksOut counts as closing too, since the booster dialog itself goes away.
        const bool closes = c.does != TapDoes::Nothing;
        EXPECT_EQ(popup.gameObject().activeSelf(), !closes);
        EXPECT_EQ(popup.hidden, closes ? 1 : 0);
        EXPECT_EQ(popup.closeEvents, c.does == TapDoes::ClosesWithEvent ? 1 : 0);
        EXPECT_EQ(popup.continues, c.does == TapDoes::Continues ? 1 : 0);
        EXPECT_EQ(popup.exits, c.does == TapDoes::Exits ? 1 : 0);
        if (c.key == P::UIRetry) {
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        }
        // Disarmed after a tap, except the booster tap, which stays armed for the pre-game
        // dialog.
        EXPECT_EQ(scene.tap->isInit, c.does == TapDoes::BacksOut);
        if (c.does == TapDoes::BacksOut) {
            EXPECT_EQ(scene.tap->name, P::UIEnterGame);
        }
        // Longer than the background's 0.25 s fade, so the background has had time to switch off
        // after a close.
        tw.StepSeconds(0.5);
        EXPECT_EQ(scene.BackgroundShown(), !closes);
        if (closes) {
            EXPECT_EQ(UIPopupManager::GetCurrentPopup(), nullptr);
            ASSERT_EQ(scene.manager->recentUsePopup.size(), 1u);
            EXPECT_EQ(scene.manager->recentUsePopup.back(), &popup);
        }
        // The log outlives the scene. Left as it is, a "Pointer down" from an earlier key would be
        // found again for UIEndLose2, whose tap is not armed.
        tw.log().Clear();
        engine::Object::DestroyImmediate(&scene.manager->gameObject());
    }
}

// Runs the same way back twice, once by calling Back and once by tapping the background, and
// expects the same end state from both.
TEST_F(PopupManagerTest, BuyDialogOverThePreGameDialogGoesBack) {
    for (bool byTap : {false, true}) {
        SCOPED_TRACE(byTap ? "tap" : "back");
        auto scene = MakePopupScene(/*withEffect=*/true);
        tw.Step();
        ProbePopup& enter = scene.Popup(P::UIEnterGame);
        ProbePopup& buy = scene.Popup(P::UIBuyBooster);
        UIPopupManager::Show(P::UIEnterGame, {}, false, false);
        // The show motion lasts 0.4 + 0.4 / 3, about 0.53 s, so 0.7 s sees it finished.
        tw.StepSeconds(0.7);
        ASSERT_TRUE(enter.isCompleted);
        // The third argument asks for the current popup to be hidden first, which moves the
        // pre-game dialog into the recent list. That entry is what going back relies on.
        UIPopupManager::Show(P::UIBuyBooster, {}, true, false);
        tw.StepSeconds(0.7);
        EXPECT_FALSE(enter.gameObject().activeSelf());
        EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &buy);
        ASSERT_EQ(scene.manager->recentUsePopup.size(), 1u);

        if (byTap)
            Tap();
        else
            UIPopupManager::Back(P::UIBuyBooster, nullptr);
        tw.StepSeconds(0.7);
        EXPECT_FALSE(buy.gameObject().activeSelf());
        EXPECT_TRUE(enter.gameObject().activeSelf());
        EXPECT_EQ(enter.shows, 1);  // came back through its show motion, not a new Show
        EXPECT_GE(enter.shown, 2);
        EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &enter);
        // Still one entry, but now it is the pre-game dialog alone: the booster dialog that was
        // just closed has not been added.
        ASSERT_EQ(scene.manager->recentUsePopup.size(), 1u);
        EXPECT_EQ(scene.manager->recentUsePopup.back(), &enter);
        EXPECT_TRUE(scene.BackgroundShown());

        // A further tap closes the pre-game dialog with the background.
        Tap();
        tw.StepSeconds(0.7);
        EXPECT_FALSE(enter.gameObject().activeSelf());
        EXPECT_EQ(enter.closeEvents, 1);
        EXPECT_FALSE(scene.BackgroundShown());
        engine::Object::DestroyImmediate(&scene.manager->gameObject());
    }
}

TEST_F(PopupManagerTest, TapDuringTheShowMotionDoesNothingAndStaysArmed) {
    auto scene = MakePopupScene(true);
    tw.Step();
    UIPopupManager::Show(P::UISetting, {}, false, false);
    // At 0.2 s the popup is still sliding in, as its motion takes about 0.53 s. The tap must be
    // ignored without being used up, so that the later one can close the dialog.
    tw.StepSeconds(0.2);
    Tap();
    EXPECT_TRUE(scene.Popup(P::UISetting).gameObject().activeSelf());
    EXPECT_TRUE(scene.tap->isInit);
    tw.StepSeconds(0.5);
    Tap();
    tw.StepSeconds(0.6);
    EXPECT_FALSE(scene.Popup(P::UISetting).gameObject().activeSelf());
}

// Hiding may be asked for again by code that does not know the popup is already closed. The
// callback must still run, so that whoever waits on it goes on, but Hidden and the recent list
// must not see a second close.
TEST_F(PopupManagerTest, HidingAHiddenPopupChangesNothing) {
    auto scene = MakePopupScene(true);
    tw.Step();
    ProbePopup& pause = scene.Popup(P::UIPauseGame);
    UIPopupManager::Show(P::UIPauseGame, {}, true, true);
    tw.StepSeconds(0.7);
    // The pause dialog's Replay hides it directly, then the retry dialog hides it again.
    int calls = 0;
    pause.Hide([&] { ++calls; });
    pause.Hide([&] { ++calls; });
    // Asks the manager to hide the pause dialog, which is still its current popup, for a third
    // time. The hidden count stays at 1 and the retry dialog still opens.
    UIPopupManager::Show(P::UIRetry, {}, true, true);
    tw.StepSeconds(0.7);
    EXPECT_EQ(pause.hidden, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene.manager->recentUsePopup.size(), 1u);
    EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &scene.Popup(P::UIRetry));

    // After HideAll the current popup is left; a later hide of it is no second hide.
    UIPopupManager::HideAll(nullptr);
    tw.StepSeconds(0.7);
    EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &scene.Popup(P::UIRetry));
    // The retry dialog is closed but still current, so this Show tries to hide it once more before
    // the pause dialog comes in.
    UIPopupManager::Show(P::UIPauseGame, {}, true, true);
    tw.StepSeconds(0.7);
    EXPECT_EQ(scene.Popup(P::UIRetry).hidden, 1);
    EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &pause);
    EXPECT_TRUE(scene.BackgroundShown());
}

// A dialog that opens another from inside its own Show (a listed booster at count 0).
class NestingPopup : public uitest::ProbePopup {
  public:
    // The inner call runs while the manager is still in the middle of showing this popup, so the
    // manager's state changes under the outer call.
    void Show() override {
        ProbePopup::Show();
        UIPopupManager::Show(P::UIBuyBooster, {}, true, false);
    }
};

TEST_F(PopupManagerTest, ShowInsideAShowKeepsTheManagerConsistent) {
    auto scene = MakePopupScene();
    auto& go = scene.Popup(P::UIEnterGame).gameObject();
    // The plain probe is swapped for the nesting one on the same object. The manager's entry has
    // to be pointed at the new component by hand, because it was made for the one destroyed here.
    // The scene's own map is not updated, so the test uses the local reference.
    engine::Object::DestroyImmediate(&scene.Popup(P::UIEnterGame));
    auto& nesting = go.AddComponent<NestingPopup>();
    nesting.dialogName = P::UIEnterGame;
    scene.manager->allPopup[P::UIEnterGame] = engine::Ref<UIPopup>(&nesting);
    tw.Step();

    UIPopupManager::Show(P::UIEnterGame, {}, false, false);
    tw.Step();
    ProbePopup& buy = scene.Popup(P::UIBuyBooster);
    EXPECT_TRUE(buy.gameObject().activeSelf());
    EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &buy);
    // The tap and the current popup must belong to the inner dialog. If the outer Show finished by
    // writing its own key, a tap would act on the dialog underneath.
    EXPECT_EQ(scene.tap->name, P::UIBuyBooster);
    ASSERT_EQ(scene.manager->recentUsePopup.size(), 1u);
    EXPECT_EQ(scene.manager->recentUsePopup.back(), &nesting);

    UIPopupManager::Back(P::UIBuyBooster, nullptr);
    tw.Step();
    EXPECT_TRUE(nesting.gameObject().activeSelf());
    EXPECT_EQ(UIPopupManager::GetCurrentPopup(), &nesting);
    EXPECT_TRUE(scene.BackgroundShown());
}

TEST_F(PopupManagerTest, UnregisteredKeysAndNoManager) {
    {
        auto scene = MakePopupScene();
        // Leaves the gift popup in the hierarchy but unknown to the manager.
        scene.manager->allPopup.erase(P::UIGift);
        tw.Step();
        UIPopupManager::Show(P::UISetting, {}, false, false);
        // Hiding the current popup comes before the missing key matters: the settings close,
        // nothing takes their place, and no popup is current.
        UIPopupManager::Show(P::UIGift, {}, true, false);
        EXPECT_EQ(UIPopupManager::GetCurrentPopup(), nullptr);
        EXPECT_FALSE(scene.Popup(P::UISetting).gameObject().activeSelf());
        bool called = false;
        UIPopupManager::Hide(
            P::UIGift, [&] { called = true; }, true);
        // For an unknown key the callback is dropped, unlike for a known popup that is already
        // hidden.
        EXPECT_FALSE(called);
        engine::Object::DestroyImmediate(&scene.manager->gameObject());
    }
    tw.Step();
    // The scene was destroyed above, so these static calls run with no manager and must return
    // without touching one.
    UIPopupManager::Show(P::UIGift, {}, true, true);
    EXPECT_TRUE(tw.log().Contains("show UI: UIGift"));
    UIPopupManager::HideAll(nullptr);
    UIPopupManager::Back(P::UIGift, nullptr);
}

TEST_F(PopupManagerTest, TwoPopupsUnderOneKeyTheLaterWins) {
    auto scene = MakePopupScene();
    // A second gift popup, later in hierarchy order, and a fresh manager to register them.
    auto& extra = uitest::UiObject("Gift2", &scene.manager->transform());
    extra.AddComponent<ProbePopup>().dialogName = P::UIGift;
    // The canvas is already active, so this second manager registers at once and meets both gift
    // popups. Hierarchy order decides, and the later one replaces the earlier under the same key.
    auto& again = scene.manager->gameObject().AddComponent<UIPopupManager>();
    EXPECT_EQ(again.GetPopup(P::UIGift), extra.GetComponent<ProbePopup>());
}

TEST_F(PopupManagerTest, DialogsAnimateWhileTheGameIsPaused) {
    auto scene = MakePopupScene(true);
    tw.Step();
    engine::Time::SetTimeScale(0);
    ProbePopup& pause = scene.Popup(P::UIPauseGame);
    UIPopupManager::Show(P::UIPauseGame, {}, true, true);
    // With an effect, Shown waits for the end of the motion, so it has not been called yet when
    // Show returns.
    EXPECT_EQ(pause.shown, 0);
    // Bouncing from the left: 0.4 s to 50 units past the centre, 0.4 / 3 s back.
    tw.StepSeconds(0.3);
    // At 0.3 s the popup is on its first leg, somewhere between its start at -540 and the turning
    // point at 50. After another 0.3 s the whole motion of about 0.53 s is over.
    const float x = pause.transform().localPosition().x;
    EXPECT_GT(x, -540.0f);
    EXPECT_LT(x, 50.0f);
    tw.StepSeconds(0.3);
    EXPECT_EQ(pause.shown, 1);
    EXPECT_NEAR(pause.transform().localPosition().x, 0.0f, 1e-3f);
    // The background has reached its full 0.7 alpha, so its fade runs on unscaled time as well.
    EXPECT_GT(scene.background->mainImg->color.a, 0.69f);

    UIPopupManager::Hide(P::UIPauseGame, nullptr, true);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(pause.gameObject().activeSelf());
    EXPECT_EQ(pause.hidden, 1);
    EXPECT_FALSE(scene.BackgroundShown());
}

TEST_F(PopupManagerTest, ShowEffectsEndWhereTheyShould) {
    struct Case {
        const char* name;
        MoveDirection dir;
        bool bouncing;
        // Without a bounce the popup stops one unit past the centre in the direction it was
        // moving: x = 1 from the left, y = -1 from above. With a bounce it returns to the exact
        // centre.
        engine::Vector3 rest;
        double showSeconds;
    };
    const Case cases[] = {
        {"no bounce from the left", MoveDirection::Left, false, {1, 0, 0}, 0.4},
        {"no bounce from above", MoveDirection::Up, false, {0, -1, 0}, 0.4},
        {"bounce from the right", MoveDirection::Right, true, {0, 0, 0}, 0.4 + 0.4 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = MakePopupScene(true);
        tw.Step();
        auto& effect = dynamic_cast<PopupEffectPosition&>(*scene.Popup(P::UIMail).effect);
        // Set before Show, which takes its starting point from the direction.
        effect.showDir = c.dir;
        effect.bouncing = c.bouncing;
        bool done = false;
        float passed = 0;  // the farthest point past the centre on the way in
        effect.Show([&] { done = true; });
        const auto start = effect.transform().localPosition();
        EXPECT_EQ(start, effect.GetPos(c.dir));
        // The time limit ends the loop if the callback never comes, so the test fails on the
        // position and does not hang.
        while (!done && tw.clock().Seconds() < 100) {
            tw.Step();
            const auto p = effect.transform().localPosition();
            // Multiplying by the direction makes one maximum serve both sides: coming from the
            // right, x = -50 times -1 gives 50.
            passed = std::max(passed, p.x * PopupEffectPosition::GetDir(c.dir).x);
        }
        EXPECT_EQ(effect.transform().localPosition(), c.rest);
        if (c.bouncing) {
            // Positions are seen once per step, so the turning point can fall between two samples.
            // The tolerance of 2 units allows for that.
            EXPECT_NEAR(passed, 50.0f, 2.0f);
        }
        engine::Object::DestroyImmediate(&scene.manager->gameObject());
    }
    // The drop falls 0.5 s, rises 5 units and settles: its callback comes at 0.7 s.
    auto scene = MakePopupScene();
    tw.Step();
    auto& drop = scene.Popup(P::UIMail).gameObject().AddComponent<PopupEffectSideMove>();
    drop.showingTime = 3;
    double at = -1;
    float peak = -1;
    const double t0 = tw.clock().Seconds();
    // The clock has already run through the cases above, so the time is taken relative to t0. The
    // -1 in at means that the callback has not come yet.
    drop.Show([&] { at = tw.clock().Seconds() - t0; });
    // Skips the 0.5 s fall before the peak is tracked. The popup falls from above, and those
    // heights would otherwise hide the small rise of 5 units.
    tw.StepSeconds(0.55);
    while (at < 0 && tw.clock().Seconds() - t0 < 2) {
        tw.Step();
        peak = std::max(peak, drop.transform().localPosition().y);
    }
    EXPECT_NEAR(at, 0.7, 0.03);
    EXPECT_NEAR(peak, 5.0f, 0.5f);
    EXPECT_TRUE(tw.log().Contains("Popup move down"));
}

}  // namespace
