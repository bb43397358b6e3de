// The driver's rules on a bare scene: what a finished lesson marks, what a missing record or
// script does, and the hand ending only its own animations.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "cmd/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialLevels.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

// Puts the driver and its controller on one object and links them by hand, as no scene does it
// here. The pointers are borrowed from the test world, and each test adds the scripts, parts or
// graphics it needs.
class TutorialDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        auto& go = GameObject::Create("Tutorial");
        driver = &go.AddComponent<Tutorial>();
        controller = &go.AddComponent<TutorialController>();
        driver->tutController = engine::Ref<TutorialController>(controller);
        // One frame passes first, so the test bodies meet components that have already been
        // updated once.
        tw.Step();
    }
    engine::TestWorld tw;
    Tutorial* driver = nullptr;
    TutorialController* controller = nullptr;
};

// Finishing writes two things: a mark for that lesson and TutLevel, the highest lesson finished.
// Lesson 3 after lesson 20 leaves TutLevel at 20 but still gets its own mark, which is why 3 is no
// longer pending below while 1 and 4 are.
TEST_F(TutorialDriverTest, EachLessonKeepsItsOwnSavedMarkAndTheHighWaterMarkOnlyRises) {
    struct Step {
        int finished;
        int tutLevel;  // "TutLevel" afterwards
    };
    for (const Step& s : {Step{20, 20}, Step{3, 20}}) {
        driver->level = s.finished;
        driver->EndTutorial();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Tutorial::kTutLevel), s.tutLevel);
    }
    // Playing level 20 first leaves the earlier lessons pending.
    for (const auto& [level, pending] :
         std::vector<std::pair<int, bool>>{{1, true}, {3, false}, {4, true}, {20, false}}) {
        driver->level = level;
        EXPECT_EQ(driver->HasLevel(), pending) << level;
    }
    driver->level = 14;  // a script exists, the level has no lesson
    EXPECT_FALSE(driver->HasLevel());
}

// Init is stopped at a different check each time: 31 gets past the lesson list and fails on its
// record, 2 has a record and fails on its script. Both leave isTrue false, and each logs its
// warning once.
TEST_F(TutorialDriverTest, AMissingRecordOrScriptLogsAndTheLevelPlaysWithoutItsLesson) {
    driver->levels.push_back(31);  // listed, but the table has no record for it
    driver->Init(31);
    EXPECT_FALSE(driver->isTrue);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "no record for level 31"), 1);

    driver->Init(2);  // a record, but no script in the scene
    EXPECT_FALSE(driver->isTrue);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "no script for level 2"), 1);
    driver->NextQueue();  // nothing current: a log line, nothing else
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "NextQueue without a lesson"), 1);
}

TEST_F(TutorialDriverTest, ALessonStartsOnceForItsLevel) {
    auto& script = GameObject::Create("TutorialLevel02").AddComponent<TutorialLevel02>();
    script.level = 2;
    // The controller finds a script through this list and the script's level, so both are set
    // before Init.
    controller->tuts.emplace_back(&script);
    driver->Init(2);
    ASSERT_TRUE(driver->isTrue);
    // Moved on by hand, so that a restart by the second Init would show as a changed index as well
    // as a second log line.
    driver->sentenceIndex = 1;
    driver->Init(2);  // the mission dialog or a second start: nothing restarts
    EXPECT_EQ(driver->sentenceIndex, 1);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "INIT TUTORIAL LEVEL 2"), 1);
}

TEST_F(TutorialDriverTest, SwitchingTheHandOffEndsOnlyItsOwnAnimations) {
    // Needed because the finger effect is read through GamePlayManager::instance after the hand
    // goes off.
    GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    auto& root = GameObject::Create("Hand");
    auto& gesture = root.AddComponent<TutorialGesture>();
    auto& image = GameObject::Create("HandImage").AddComponent<engine::Image>();
    gesture.hand = engine::Ref<engine::Image>(&image);
    // A popup's motion somewhere else in the game.
    auto& other = GameObject::Create("Popup");
    bool otherDone = false;
    // Runs for half a second, so it is still under way when the hand is switched off after three
    // frames. Reaching x = 3 and calling back later proves it was left alone.
    engine::Tweens::MoveX(other.transform(), 3, 0.5f).OnComplete([&] { otherDone = true; });
    gesture.TweenHand(1, TutorialGestureType::touch, {0, 0, 0}, 1);
    tw.Step(3);
    ASSERT_TRUE(engine::Tweens::IsTweening(image.transform()));

    gesture.OnActive(false);
    // Tweens are looked up by their target, so the hand's transform and its image are asked
    // separately; a tween left on either would keep changing the hand.
    EXPECT_FALSE(engine::Tweens::IsTweening(image.transform()));
    EXPECT_FALSE(engine::Tweens::IsTweening(image));
    EXPECT_FALSE(GamePlayManager::instance->FingerEffect());
    tw.StepSeconds(1.0);
    EXPECT_TRUE(otherDone) << "the hand killed a tween that was not its own";
    EXPECT_FLOAT_EQ(other.transform().position().x, 3);
}

// Without marks per lesson, TutLevel stands for the lessons up to it: 5 makes 1 and 4 done and
// leaves 8 pending. That differs from the first test, where 20 was finished under the newer marks
// and the earlier lessons stayed open, so the two kinds of record must be told apart.
TEST_F(TutorialDriverTest, ARecordWithOnlyTheHighWaterMarkKeepsItsLessonsDone) {
    // Written before each lesson had its own mark.
    engine::PlayerPrefs::SetInt(Tutorial::kTutLevel, 5);
    const auto pending = [&](int level) {
        driver->level = level;
        return driver->HasLevel();
    };
    for (const auto& [level, expected] : std::vector<std::pair<int, bool>>{
             {1, false}, {4, false}, {8, true}, {12, true}, {20, true}})
        EXPECT_EQ(pending(level), expected) << level;
    // Finishing a later lesson keeps the earlier ones done.
    driver->level = 8;
    // This writes the first mark of its own into the old record. Lessons 1 and 3 must stay done
    // from then on, while 11 and 20, above the finished 8, stay pending.
    driver->EndTutorial();
    for (const auto& [level, expected] : std::vector<std::pair<int, bool>>{
             {1, false}, {3, false}, {8, false}, {11, true}, {20, true}})
        EXPECT_EQ(pending(level), expected) << level;
}

TEST_F(TutorialDriverTest, TheArrowSwingsEitherWayTurnsAndFindsTheComboDisplay) {
    auto& go = GameObject::Create("Arrow");
    auto& image = go.AddComponent<engine::Image>();
    auto& arrow = go.AddComponent<TutorialArrow>();
    arrow.arrow = engine::Ref<engine::Image>(&image);
    arrow.distance = 2;
    arrow.UpdatePosition({10, 20, 0}, false, true);  // canvas units: the swing is the distance
    // Ends any swing already running, so the one timed below starts from a known state.
    arrow.StopTween();
    // Each half of the swing takes 0.5 seconds: from 20 with distance 2, y is near 18 after the
    // first and near 22 after the second.
    arrow.PlayTweenY(0.5f);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(image.transform().position().y, 18, 0.3f);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(image.transform().position().y, 22, 0.3f);
    EXPECT_NEAR(image.transform().position().x, 10, 0.001f);  // only y swings

    // Turns add up, 30 and then 15 making 45, so a caller wanting an absolute angle must allow for
    // the current one.
    arrow.Rotate(30);
    arrow.Rotate(15);
    EXPECT_NEAR(go.transform().localEulerAngles().z, 45, 0.01f);

    // The combo display's text, wherever the last combo showed it.
    auto& display = GameObject::Create("LargeCombo");
    display.AddComponent<UIComboEffect>();
    auto& text = GameObject::Create("ComboText");
    text.transform().SetParent(&display.transform());
    text.transform().SetPosition({120, 300, 0});
    // The routine waits 0.3 seconds before it looks for the text: at 0.2 the arrow has not moved
    // there, at 0.32 it has. It lands 100 to the right of the text, 120 becoming 220, at the same
    // height.
    arrow.StartRoutine(arrow.UpdateArrowPosByCombo(0.3f));
    tw.StepSeconds(0.2);
    EXPECT_NE(image.transform().position().x, 220);  // not before its wait
    tw.StepSeconds(0.12);
    EXPECT_NEAR(image.transform().position().x, 220, 0.5f);
    EXPECT_NEAR(image.transform().position().y, 300, 0.001f);
    EXPECT_FALSE(arrow.localTransform);
    EXPECT_EQ(go.transform().localScale().x, 1);
}

TEST_F(TutorialDriverTest, TheTrailSwitchesLaterOnRealTime) {
    auto& gesture = GameObject::Create("Hand").AddComponent<TutorialGesture>();
    auto& trail = GameObject::Create("Trail").AddComponent<engine::TrailRenderer>();
    gesture.trail = engine::Ref<engine::TrailRenderer>(&trail);
    engine::Time::SetTimeScale(0);  // the lesson's pause does not hold it
    // With game time stopped, the 0.5 second wait can end only on real time: the trail is still on
    // at 0.4 and off at 0.6.
    gesture.StartRoutine(gesture.SetActiveTrail(0.5f, false));
    tw.StepSeconds(0.4);
    EXPECT_TRUE(trail.gameObject().activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(trail.gameObject().activeSelf());
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(TutorialDriverTest, TheLevel14ScriptIsNeverCurrentAndSpreadsTheDimmingOverTheObjective) {
    auto& objective = GameObject::Create("Objective");
    auto& row = GameObject::Create("Missions");
    row.transform().SetParent(&objective.transform());
    auto& number = GameObject::Create("Number");
    number.transform().SetParent(&row.transform());
    auto& label = number.AddComponent<engine::Label>();
    auto& energy = GameObject::Create("Energy").AddComponent<engine::Image>();
    auto& list = driver->gameObject().AddComponent<OpacityUI>();
    controller->opacityUI = engine::Ref<OpacityUI>(&list);
    auto& energyDim = energy.gameObject().AddComponent<EnegyOpacityUI>();
    // The energy image is the one part listed beforehand; the objective's label has to be found
    // and added by the script.
    list.Add(engine::Ref<BaseOpacityUI>(&energyDim));

    auto& script = GameObject::Create("TutorialLevel14").AddComponent<TutorialLevel14>();
    script.level = 14;
    script.objective = engine::Ref<engine::Transform>(&objective.transform());
    controller->tuts.emplace_back(&script);
    driver->Init(14);
    // Having a script in the controller's list is not enough: 14 is not among the driver's
    // lessons, so Init leaves no current script.
    EXPECT_FALSE(driver->isTrue);
    EXPECT_EQ(controller->CurrentTut(), nullptr);

    // Made current by hand, as a list holding 14 would: its step shows the objective's parts.
    driver->level = 14;
    // These links are what Init would have set up; the script and the parts need them to find the
    // level and step being shown.
    controller->tutorial = engine::Ref<Tutorial>(driver);
    controller->currentTut = engine::Ref<BaseTutorialLevel>(&script);
    script.OnStart(controller);
    list.OnStart();
    script.HideAllOpacityUI();
    ASSERT_EQ(list.UI.size(), 2u);  // the label below the row joined; the row itself did not
    ASSERT_NE(row.GetComponent<CatObjectiveOpacityUI>(), nullptr);
    tw.StepSeconds(0.4);
    // At {14, 0} no part has a show point: the label dims with the rest.
    EXPECT_LT(energy.color.a, 0.3f);
    EXPECT_LT(label.color.a, 0.3f);

    // One step ends this lesson: the queue goes from 0 to 1, the lesson's own mark is saved and
    // the dimming is lifted.
    script.OnNextQueue();
    EXPECT_EQ(script.Queue(), 1);
    tw.StepSeconds(0.7);
    EXPECT_TRUE(engine::PlayerPrefs::GetInt("TutLevel_14", 0) == 1);
    EXPECT_FLOAT_EQ(energy.color.a, 1);  // the finish shows every part again
}

// Two parts on one object both drive the clock's label, so the dimming of one must not override
// the other's wish to show it. The table walks through steps where the clock, the objective or
// neither is bright.
TEST_F(TutorialDriverTest, AGraphicTwoPartsShareShowsWhenEitherShowsIt) {
    auto& clock = GameObject::Create("Clock");
    auto& label = clock.AddComponent<engine::Label>();
    auto& list = driver->gameObject().AddComponent<OpacityUI>();
    controller->opacityUI = engine::Ref<OpacityUI>(&list);
    list.Add(engine::Ref<BaseOpacityUI>(&clock.AddComponent<ClockOpacityUI>()));
    auto& boss = clock.AddComponent<BossOpacityUI>();
    boss.name = "Clock";
    list.Add(engine::Ref<BaseOpacityUI>(&boss));
    // The objective row takes the graphics of the missions below it.
    auto& objective = GameObject::Create("Objective");
    auto& item = GameObject::Create("Number");
    item.transform().SetParent(&objective.transform());
    auto& number = item.AddComponent<engine::Label>();
    list.Add(engine::Ref<BaseOpacityUI>(&objective.AddComponent<ObjectiveOpacityUI>()));
    // Called once all three parts are in the list and before the first OnCallShow.
    list.OnStart();

    auto& script = GameObject::Create("TutorialLevel20").AddComponent<TutorialLevel20>();
    controller->tutorial = engine::Ref<Tutorial>(driver);
    controller->currentTut = engine::Ref<BaseTutorialLevel>(&script);
    script.OnStart(controller);
    for (const auto& [level, step, clockBright, objectiveBright] :
         std::vector<std::tuple<int, int, bool, bool>>{{1, 1, false, true},
                                                       {1, 2, true, false},
                                                       {20, 3, false, false},
                                                       {20, 4, true, false}}) {
        // Level and step together choose which parts show, so both are set before OnCallShow. At
        // {1, 1} the objective is bright and the clock dimmed; at {1, 2} they swap.
        driver->level = level;
        script.queue = step;
        list.OnCallShow(0.3f);
        // Waits a little longer than the 0.3 second fade, so the exact end values can be compared.
        tw.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(label.color.a, clockBright ? 1 : BaseOpacityUI::kDimmed) << level << step;
        EXPECT_FLOAT_EQ(number.color.a, objectiveBright ? 1 : BaseOpacityUI::kDimmed)
            << level << step;
    }
}

}  // namespace
