/*
 * Plays levels with the in-game HUD attached and checks that it follows the rules and the score.
 * Changes travel through events: the score manager and the level's rules raise them, and the HUD
 * turns them into labels, mission counts, markers and banners. Several tests therefore act on the
 * rules and read the HUD after stepping time. The end of a level and the pause go further, to
 * popups whose opening is read from the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "assets/hud/Hud.h"
#include "engine/ui/Label.h"
#include "play/GameResultManager.h"
#include "tests/play/PlayFixture.h"
#include "tests/ui/PopupFixture.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIHubGameScore.h"
#include "ui/hud/UIRequireItem.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/hud/UIShieldBreakEffect.h"
#include "ui/tutorial/LessonView.h"
#include "ui/hud/UISkipBottle.h"

namespace {

class HudTest : public playtest::PlayFixture {
  protected:
    // The base comes first because it provides the controller and the world. The controller
    // reaches the HUD through uiContainer, so this is set before a test calls Play, and the step
    // lets the HUD wake.
    void SetUp() override {
        PlayFixture::SetUp();
        hud = &assets::hud::AddGameHud();
        gpm->uiContainer = engine::Ref<GameUIHandler>(hud);
        tw.Step();
    }
    std::string ScoreLabel() const { return hud->uiScore->scoreLabel->text; }
    // The label's parent is the box that is switched on and off, so the label's own state would
    // not tell.
    bool BoxShown(const engine::Ref<engine::Label>& label) const {
        return label->transform().parent()->gameObject().activeSelf();
    }
    GameUIHandler* hud = nullptr;
};

TEST_F(HudTest, FollowsScoreClockAndMissionsOfATimedLevel) {
    Play(1);
    EXPECT_TRUE(BoxShown(hud->lbTime));
    EXPECT_FALSE(BoxShown(hud->lbLive));
    EXPECT_EQ(hud->timeForPlay, 60.0f);
    // Checked before the lookup below, because operator[] would add an empty entry for a missing
    // mission.
    ASSERT_EQ(hud->requireDict.count("MeoXanh"), 1u);
    EXPECT_EQ(hud->requireDict["MeoXanh"]->lbNumber->text, "5");

    tw.StepSeconds(5.2, kDt);
    // 60 - 5.2 leaves 54.8 s, and the clock rounds up to whole seconds.
    EXPECT_EQ(hud->lbTime->text, "0:55");
    // The label walks one point per 0.2 s toward the score.
    ScoreManager::Instance().AddScore(3, 1);
    tw.StepSeconds(0.45, kDt);
    // Two steps fit into 0.45 s. The third is due at about 0.6 s, and there the label stops.
    EXPECT_EQ(ScoreLabel(), "2");
    tw.StepSeconds(0.5, kDt);
    EXPECT_EQ(ScoreLabel(), "3");

    rules().AddItem(BottleType::MeoXanh, 2);
    EXPECT_EQ(hud->requireDict["MeoXanh"]->lbNumber->text, "3");
    // The mission of 5 is now met by 2 + 3, so the check mark takes the place of the number.
    rules().AddItem(BottleType::MeoXanh, 3);
    EXPECT_TRUE(hud->requireDict["MeoXanh"]->sprChecked->activeSelf());
    EXPECT_TRUE(hud->requireDict["MeoXanh"]->lbNumber->text.empty());
    hud->UpdateItemRequire("Bomb", 1);  // not a mission: only the log line
    EXPECT_TRUE(tw.log().Contains("Update Require: Bomb"));
}

TEST_F(HudTest, ClockLabelFormatsAndTurnsRed) {
    struct Case {
        float limit, played;
        const char* text;
        bool red;
    };
    // 60 - 51.5 leaves 8.5 s, shown as 0:09. When more was played than the limit allows, the label
    // stays at 0:00 and does not go negative.
    const Case cases[] = {
        {65, 0, "1:05", false},  {600, 0, "10:00", false}, {60, 51.5f, "0:09", true},
        {60, 70, "0:00", false}, {0, 3, "0:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Red stays once it is set, so each case starts the level again to get the normal colour
        // back.
        Play(1);
        hud->UpdateFinishTime(c.limit);
        hud->UpdateTime(c.played);
        EXPECT_EQ(hud->lbTime->text, c.text);
        EXPECT_EQ(hud->lbTime->color == engine::Color(1, 0, 0, 1), c.red);
    }
    // Red stays when a clock bottle adds time.
    Play(1);
    hud->UpdateTime(52);
    // The limit grows to 80 s, so 52 s played leave 28.
    rules().AddGameFisnishTime(20, false);
    hud->UpdateTime(52);
    EXPECT_EQ(hud->lbTime->text, "0:28");
    EXPECT_EQ(hud->lbTime->color, engine::Color(1, 0, 0, 1));
}

TEST_F(HudTest, LivesLevelShowsLivesAndSkippedBottleMarkers) {
    Play(3);
    EXPECT_TRUE(BoxShown(hud->lbLive));
    EXPECT_FALSE(BoxShown(hud->lbTime));
    EXPECT_EQ(hud->lbLive->text, "3");
    // Each skipped bottle takes one of the three lives and puts a marker where it was lost.
    rules().AddSkipBottleCount({120, 300, 0});
    EXPECT_EQ(hud->lbLive->text, "2");
    ASSERT_EQ(hud->outChecks.size(), 1u);
    EXPECT_FALSE(hud->outChecks[0]->IsAvaiable());
    tw.StepSeconds(0.5, kDt);
    rules().AddSkipBottleCount({400, 300, 0});
    // A new marker is made because none is free. Markers stay in the list after hiding, which lets
    // them be used again.
    EXPECT_EQ(hud->outChecks.size(), 2u);  // the first is still showing
    tw.StepSeconds(2.2, kDt);
    EXPECT_TRUE(hud->outChecks[0]->IsAvaiable());
    EXPECT_TRUE(hud->outChecks[1]->IsAvaiable());
}

TEST_F(HudTest, ThreeReplaysLeaveOneHandlerPerEvent) {
    Play(1);
    // Taken with the level already playing. A replay that bound its handlers again without
    // releasing the old ones would raise this number.
    const std::size_t listeners = ScoreManager::Instance().changeScoreEvent.Count();
    for (int i = 0; i < 3; ++i) {
        gpm->Replay();
        tw.StepSeconds(1.1, kDt);  // play starts again one second after the replay
    }
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(ScoreManager::Instance().changeScoreEvent.Count(), listeners);
    EXPECT_EQ(ScoreLabel(), "0");
    ScoreManager::Instance().AddScore(2, 1);
    tw.StepSeconds(0.45, kDt);
    EXPECT_EQ(ScoreLabel(), "2");
    tw.StepSeconds(3.0, kDt);
    // Play has run for 0.1 + 0.45 + 3 = 3.55 s since the last replay. That leaves 56.45 s, rounded
    // up to 57.
    EXPECT_EQ(hud->lbTime->text, "0:57");
}

TEST_F(HudTest, EndOfLevelOpensTheResultAfterItsWait) {
    struct Case {
        const char* name;
        bool bomb;
        double wait;
    };
    for (const Case& c : {Case{"bomb", true, 2.0}, Case{"lives", false, 1.0}}) {
        SCOPED_TRACE(c.name);
        // Level 1 is ended by a bomb, while level 3 counts lives and ends with its third skipped
        // bottle.
        Play(c.bomb ? 1 : 3);
        if (c.bomb) {
            rules().Bomb();
        } else {
            for (int i = 0; i < 3; ++i)
                rules().AddSkipBottleCount({100, 100, 0});
        }
        // Looks 0.1 s before and 0.1 s after the expected moment, so a wait that is too short
        // fails as well as one that is too long.
        tw.StepSeconds(c.wait - 0.1, kDt);
        EXPECT_FALSE(tw.log().Contains("show UI: UIEndWin"));
        tw.StepSeconds(0.2, kDt);
        EXPECT_TRUE(tw.log().Contains("show UI: UIEndWin"));
        // A loss keeps the events bound, so a continued level keeps its labels.
        EXPECT_TRUE(rules().updateTimeEvent.IsBound());
        tw.log().Clear();
    }
    Play(1);
    // A win releases the clock and end events, while the skipped-bottle event stays bound.
    hud->OnGameEnd(true, 0, 1);
    EXPECT_FALSE(rules().updateTimeEvent.IsBound());
    EXPECT_FALSE(rules().onEndGame.IsBound());
    EXPECT_TRUE(rules().skipBottlePos.IsBound());
}

TEST_F(HudTest, ShieldsBannersAndPause) {
    Play(1);
    auto* counter = &hud->bombShield->transform().parent()->gameObject();
    EXPECT_FALSE(counter->activeSelf());
    gpm->SetBombShield(2);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(hud->bombShield->text, "2");
    // A shield takes the bomb in place of the level: the count drops from 2 to 1 and play goes on.
    rules().Bomb();
    EXPECT_EQ(hud->bombShield->text, "1");
    EXPECT_TRUE(hud->shieldBreak->gameObject().activeSelf());
    tw.StepSeconds(0.8, kDt);
    EXPECT_FALSE(hud->shieldBreak->gameObject().activeSelf());  // the clip's last event

    hud->ShowBottleEffect("bottleClock_Red");
    EXPECT_TRUE(hud->bottleClock_RedEffect->activeSelf());
    // A name without a banner does nothing, and the one already showing still ends by itself.
    hud->ShowBottleEffect("nothing");
    tw.StepSeconds(0.6, kDt);
    EXPECT_FALSE(hud->bottleClock_RedEffect->activeSelf());

    hud->OnPause();  // no pause dialog in the scene: play goes on
    EXPECT_TRUE(tw.log().Contains("Pause: the scene has no pause dialog"));
    EXPECT_TRUE(gpm->isRun);
    // Built only now, because the first pause needed a scene without a pause dialog.
    auto popups = uitest::MakePopupScene();
    tw.Step();
    hud->OnPause();
    EXPECT_TRUE(tw.log().Contains("show UI: UIPauseGame"));
    EXPECT_TRUE(popups.Popup(UIPopupName::UIPauseGame).gameObject().activeSelf());
    EXPECT_FALSE(gpm->isRun);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Cleared so that a line about a shown popup could only come from the next press.
    tw.log().Clear();
    hud->OnPause();  // not running: only the log line
    EXPECT_FALSE(tw.log().Contains("show UI"));
}

// The end-to-end runs fail on any error line that scripts/e2e/trace-errors.txt (whole-line
// grep patterns) does not list: the pause's trace line is written by design, so a run that
// pauses must pass.
TEST_F(HudTest, ThePausesTraceLineIsListedForTheEndToEndRuns) {
    std::ifstream file(std::filesystem::path(TAVIMOR_SOURCE_DIR) / "scripts/e2e/trace-errors.txt");
    ASSERT_TRUE(file);
    std::vector<std::regex> listed;
    for (std::string line; std::getline(file, line);)
        // Patterns for grep; the ones in use read the same as ECMAScript's.
        if (!line.empty()) listed.emplace_back(line);
    Play(1);
    auto popups = uitest::MakePopupScene();
    tw.Step();
    // Leaves only the errors that the pause itself writes.
    tw.log().Clear();
    hud->OnPause();
    ASSERT_FALSE(gpm->isRun);
    const std::vector<std::string> errors = tw.log().Messages(engine::LogLevel::Error);
    // Without an error line the loop below would check nothing and pass.
    ASSERT_FALSE(errors.empty());
    for (const std::string& message : errors) {
        // The patterns cover whole lines, so the level prefix is put in front of the bare message,
        // and regex_match accepts no partial match.
        const std::string line = "[error] " + message;
        EXPECT_TRUE(std::ranges::any_of(listed, [&](const std::regex& pattern) {
            return std::regex_match(line, pattern);
        })) << line;
    }
}

TEST_F(HudTest, EnergyWidgetHiddenOnTheFirstThreeLevels) {
    for (int level : {1, 3, 4, 12}) {
        SCOPED_TRACE(level);
        // The HUD takes the level from the scene parameter when it wakes, so each level needs a
        // new one.
        sceneManager->param = engine::Value(level);
        GameUIHandler& other = assets::hud::AddGameHud();
        tw.Step();
        EXPECT_EQ(other.energy->gameObject().activeSelf(), level > 3);
        // Removed at once, so that the next pass does not run beside this HUD.
        engine::Object::DestroyImmediate(&other.gameObject());
    }
}

// Wherever a combo's last cut ends, at the edges and corners of the screen too, the whole
// combo text shows, also while it grows in past its size.
TEST_F(HudTest, TheComboTextStaysWhollyOnTheScreen) {
    Play(1);
    const engine::Rect screen{0, 0, 540, 960};
    // Four points near the edges, one near a corner, and the centre as the plain case.
    for (const engine::Vector2 at :
         {engine::Vector2{535, 480}, engine::Vector2{5, 480}, engine::Vector2{270, 955},
          engine::Vector2{270, 5}, engine::Vector2{530, 950}, engine::Vector2{270, 480}}) {
        // The effect takes a world position, so the screen point is converted through the camera
        // first.
        const engine::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 10});
        hud->ShowComboEffect(12, world);
        const UIComboEffect& combo = *hud->largeCombo;
        // Each frame is checked, because the text grows past its final size on the way in and
        // could leave the screen only then.
        for (int frame = 0; frame < 30; ++frame) {
            tw.Step(1, kDt);
            for (const engine::Transform* text : combo.transform().children()) {
                // Texts that are switched off cannot be seen, so their bounds do not count.
                if (!text->gameObject().activeInHierarchy()) continue;
                const auto r = LessonView::UiBounds(*text);
                ASSERT_TRUE(r);
                EXPECT_TRUE(r->xMin() >= screen.xMin() && r->xMax() <= screen.xMax() &&
                            r->yMin() >= screen.yMin() && r->yMax() <= screen.yMax())
                    << "cut at " << at.x << ", " << at.y << ": text at x " << r->xMin() << ".."
                    << r->xMax() << ", y " << r->yMin() << ".." << r->yMax();
            }
        }
        tw.StepSeconds(1.2, kDt);  // the text hides before the next cut
    }
}

}  // namespace
