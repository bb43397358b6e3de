// A new player takes each level's lesson, then plays the rest of the level with a player that
// aims: what the lesson took of the level still leaves it winnable, with no help. An
// unoptimised build plays two of them: whole levels take minutes there. The boss level's
// lesson holds no bottle back; its level is played in the level table.
#include <gtest/gtest.h>

#include <string>

#include "e2e/SliceBot.h"
#include "engine/testing/ScriptedFinger.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "tests/ui/LessonFixture.h"
#include "ui/dialogs/UIEndWinDlg.h"

namespace {

constexpr double kMostPlay = 400;  // seconds: far past the longest level

// An unoptimised build (the sanitizer pass) plays the first and the lives level only.
bool PlayedInThisBuild(int level) {
#ifdef NDEBUG
    return level > 0;
#else
    return level == 1 || level == 8;
#endif
}

class LessonLevelsTest : public uitest::LessonFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LessonLevelsTest, TheLevelIsWonAfterItsLesson) {
    const int level = GetParam();
    if (!PlayedInThisBuild(level)) GTEST_SKIP() << "played in optimised builds only";
    ToMainMenu();
    PlayLevel(level);
    ASSERT_TRUE(Driver().isTrue) << "no lesson at level " << level;
    PlayLesson();
    ASSERT_FALSE(Driver().isTrue) << "the lesson did not end";
    const double lessonEnd = tw.clock().Seconds();
    const int livesAfterLesson = Play().resultManager->live;

    engine::ScriptedFinger finger{tw};
    SliceBot bot{tw, finger};
    const double until = tw.clock().Seconds() + kMostPlay;
    UIEndWinDlg* result = nullptr;
    while (!result && tw.clock().Seconds() < until) {
        if (Play().IsRunning())
            bot.Play();
        else
            tw.Step();
        result = tw.world().FindObjectOfType<UIEndWinDlg>();
    }
    ASSERT_TRUE(result) << "no result";
    const GameResultManager& rules = *Play().resultManager;
    EXPECT_TRUE(result->won) << "score " << ScoreManager::Instance().Score() << " of "
                             << rules.scorePass << (rules.bombLose ? ", a bomb" : "")
                             << (rules.CheckItem() ? "" : ", missions short")
                             << "; lives after the lesson " << livesAfterLesson << ", played "
                             << tw.clock().Seconds() - lessonEnd << " s";
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonLevelsTest, ::testing::Values(1, 2, 3, 4, 8, 11, 12),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
