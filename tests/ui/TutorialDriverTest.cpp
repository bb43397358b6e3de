// The driver's rules on a bare scene: what a finished lesson marks, what a missing record or
// script does, and the hand ending only its own animations.
#include <gtest/gtest.h>

#include "cmd/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/TutorialLevels.h"

namespace {

using engine::GameObject;

class TutorialDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        auto& go = GameObject::Create("Tutorial");
        driver = &go.AddComponent<Tutorial>();
        controller = &go.AddComponent<TutorialController>();
        driver->tutController = engine::Ref<TutorialController>(controller);
        tw.Step();
    }
    engine::TestWorld tw;
    Tutorial* driver = nullptr;
    TutorialController* controller = nullptr;
};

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
    controller->tuts.emplace_back(&script);
    driver->Init(2);
    ASSERT_TRUE(driver->isTrue);
    driver->sentenceIndex = 1;
    driver->Init(2);  // the mission dialog or a second start: nothing restarts
    EXPECT_EQ(driver->sentenceIndex, 1);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "INIT TUTORIAL LEVEL 2"), 1);
}

TEST_F(TutorialDriverTest, SwitchingTheHandOffEndsOnlyItsOwnAnimations) {
    GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    auto& root = GameObject::Create("Hand");
    auto& gesture = root.AddComponent<TutorialGesture>();
    auto& image = GameObject::Create("HandImage").AddComponent<engine::Image>();
    gesture.hand = engine::Ref<engine::Image>(&image);
    // A popup's motion somewhere else in the game.
    auto& other = GameObject::Create("Popup");
    bool otherDone = false;
    engine::Tweens::MoveX(other.transform(), 3, 0.5f).OnComplete([&] { otherDone = true; });
    gesture.TweenHand(1, TutorialGestureType::touch, {0, 0, 0}, 1);
    tw.Step(3);
    ASSERT_TRUE(engine::Tweens::IsTweening(image.transform()));

    gesture.OnActive(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(image.transform()));
    EXPECT_FALSE(engine::Tweens::IsTweening(image));
    EXPECT_FALSE(GamePlayManager::instance->FingerEffect());
    tw.StepSeconds(1.0);
    EXPECT_TRUE(otherDone) << "the hand killed a tween that was not its own";
    EXPECT_FLOAT_EQ(other.transform().position().x, 3);
}

}  // namespace
