// A new player meets the lessons: the real menu, the real play scene, a bot that taps where
// the lesson invites a tap, swipes through the held bottles when the lesson asks for a cut and
// presses the energy button when the lesson points at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/ui/LessonFixture.h"

namespace {

class TutorialLessonTest : public uitest::LessonFixture {};

struct Lesson {
    int level;
    int cuts;           // strokes through held bottles
    int energyPresses;  // presses of the energy button the lesson asks for
};

class LessonLevels : public TutorialLessonTest, public ::testing::WithParamInterface<Lesson> {};

TEST_P(LessonLevels, ANewPlayerMeetsTheLessonOnceAndPlayGoesOn) {
    const Lesson lesson = GetParam();
    ToMainMenu();
    PlayLevel(lesson.level);
    ASSERT_TRUE(Driver().isTrue) << "no lesson at level " << lesson.level;
    EXPECT_EQ(Driver().Level(), lesson.level);
    PlayLesson();
    EXPECT_EQ(shown, Expected(lesson.level));
    EXPECT_EQ(cuts, lesson.cuts);
    EXPECT_EQ(energyPresses, lesson.energyPresses);
    ExpectPlayGoesOn(lesson.level);

    RestartGame();
    shown.clear();
    PlayLevel(lesson.level);
    tw.StepSeconds(5, kDt);
    EXPECT_FALSE(Driver().isTrue) << "the lesson came again";
    EXPECT_TRUE(PanelText().empty());
    EXPECT_EQ(Play().startCount, 1);
    EXPECT_TRUE(Play().IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Levels, LessonLevels,
                         ::testing::Values(Lesson{1, 1, 0}, Lesson{2, 1, 0}, Lesson{3, 2, 1},
                                           Lesson{4, 0, 0}, Lesson{8, 0, 0}, Lesson{11, 0, 0},
                                           Lesson{12, 1, 1}, Lesson{20, 0, 0}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(TutorialLessonTest, ALevelWithoutALessonShowsNone) {
    ToMainMenu();
    PlayLevel(6);
    tw.StepSeconds(5, kDt);
    EXPECT_FALSE(Driver().isTrue);
    EXPECT_TRUE(PanelText().empty());
    EXPECT_TRUE(Play().IsRunning());
    EXPECT_TRUE(Play().FingerEffect());
}

}  // namespace

namespace {

TEST_F(TutorialLessonTest, AtLevelFiveThePreGameDialogTeachesABoosterThatIsThenChosen) {
    ToMainMenu();
    UserData::instance->level = 5;
    Tap("MenuCanvas/BottomCenter/Classic");
    tw.StepSeconds(1.0, kDt);
    ASSERT_TRUE(Tutorial::instance);
    ASSERT_TRUE(Driver().isTrue) << "no booster lesson over the pre-game dialog";
    EXPECT_EQ(Driver().Level(), 5);
    EXPECT_EQ(PanelText(), Expected(5).front());
    auto* script = dynamic_cast<TutorialLevel05*>(Driver().tutController->CurrentTut());
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->tempBooster) << "no booster shown over the dark background";
    const Booster type = script->tempBooster->GetComponent<BoosterItem>()->type;

    TapOn(script->tempBooster->transform());
    tw.StepSeconds(1.5, kDt);
    EXPECT_FALSE(Driver().isTrue);
    EXPECT_TRUE(Tutorial::LessonDone(5));
    EXPECT_FALSE(script->tempBooster);
    const BoosterItem* real = script->booster->GetComponent<BoosterItem>();
    EXPECT_TRUE(real->isSelected);
    EXPECT_EQ(real->Amount(), 3);
    ASSERT_TRUE(UserData::instance->onUseBooster);
    EXPECT_NE(std::find(UserData::instance->onUseBooster->begin(),
                        UserData::instance->onUseBooster->end(), type),
              UserData::instance->onUseBooster->end());

    // The same dialog again: the lesson is over.
    Tap("Canvas/UIEnterGame/Frame/Home");
    tw.StepSeconds(1.0, kDt);
    Tap("MenuCanvas/BottomCenter/Classic");
    tw.StepSeconds(1.0, kDt);
    EXPECT_FALSE(Driver().isTrue);
}

}  // namespace
