// A new player's road through the game in process: boot, title, main menu, Classic through
// the pre-game dialog and its lesson, slicing with a player that aims, the end of the level,
// the result dialog and the coin flow back to the main menu; then a restart of the world.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "assets/TestSettings.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "e2e/SliceBot.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScriptedFinger.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "e2e/RoadSeed.h"
#include "engine/ui/Button.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "ui/MainSceneUI.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/dialogs/UIPauseGame.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/menus/SceneLoginUI.h"
#include "ui/tutorial/Tutorial.h"

namespace {

constexpr int kClassicLevel = 8;

// The active object of that name under an enabled component of type T, when one is shown.
template <typename T>
engine::GameObject* Named(engine::World& world, const std::string& name) {
    for (T* c : world.FindObjectsOfType<T>())
        if (c->gameObject().name() == name) return &c->gameObject();
    return nullptr;
}

bool ComboShown(engine::World& world) {
    for (UIComboEffect* combo : world.FindObjectsOfType<UIComboEffect>())
        for (const auto& text : combo->cbList)
            if (text && text->activeSelf()) return true;
    return false;
}

// What the player record holds, to compare across a restart.
struct Record {
    int coin, level, stamina, bestClassic;
    bool operator==(const Record&) const = default;
};

Record Now() {
    const UserData& u = *UserData::instance;
    return {u.coin, u.level, u.stamina, u.bestClassic};
}

class ClassicRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        assets_test::UseDeploymentSettings();
        tw.KeepPreferencesOnDisk();
    }

    // Waits for the button, lets its dialog slide in, then taps it on screen.
    void Press(const std::string& name, int maxFrames = 10 * kSecond) {
        engine::GameObject* button = nullptr;
        ASSERT_TRUE(tw.StepUntil(
            [&] { return (button = Named<engine::Button>(tw.world(), name)) != nullptr; },
            maxFrames))
            << "no button " << name;
        tw.StepSeconds(1.2);
        ASSERT_TRUE(finger.TapOn(*button)) << name << " is not on screen";
    }

    void BootToMainMenu() {
        engine::SceneManager::LoadSceneImmediate("Scene_Intro");
        ASSERT_TRUE(tw.StepUntilScene("Scene_Login", 30 * kSecond));
        ASSERT_TRUE(tw.StepUntilShown<SceneLoginUI>());
        ASSERT_TRUE(tw.StepUntil([] { return ZQConfigManager::Instance().IsLoaded(); }));
        ASSERT_TRUE(UserData::instance);
        Press("Play");
        ASSERT_TRUE(tw.StepUntilScene("Scene_MainMenu", 10 * kSecond));
        ASSERT_TRUE(tw.StepUntilShown<MainSceneUI>());
    }

    void StartClassic() {
        Press("Classic");
        ASSERT_TRUE(tw.StepUntilShown<UIEnterGameDlg>());
        Press("Play");
        ASSERT_TRUE(tw.StepUntilScene("Scene_ActionPhase", 10 * kSecond));
        ASSERT_TRUE(tw.StepUntil(
            [] { return GamePlayManager::instance && GamePlayManager::instance->IsRunning(); },
            10 * kSecond));
        EXPECT_EQ(GamePlayManager::instance->Level(), kClassicLevel);
    }

    // A new player meets the objective lesson a few seconds in: read it, tap on.
    void TakeTheLesson() {
        ASSERT_TRUE(tw.StepUntil([] { return Tutorial::instance && Tutorial::instance->isTrue; },
                                 10 * kSecond))
            << "the objective lesson did not start";
        for (int tap = 0; tap < 4 && !Tutorial::LessonDone(kClassicLevel); ++tap) {
            engine::GameObject* catcher = nullptr;
            ASSERT_TRUE(tw.StepUntil(
                [&] {
                    return (catcher = Named<engine::Transform>(tw.world(), "TapCatcher")) &&
                           catcher->activeInHierarchy();
                },
                10 * kSecond));
            tw.StepSeconds(2.5);  // the tap text shows after a wait
            finger.Tap({270, 480});
            tw.StepSeconds(0.5);
        }
        ASSERT_TRUE(Tutorial::LessonDone(kClassicLevel));
        ASSERT_TRUE(tw.StepUntil([] { return GamePlayManager::instance->IsRunning(); }));
    }

    // The HUD's pause button holds the level and its clock; Resume lets it go on.
    void PauseAndResume() {
        Press("Pause");
        ASSERT_TRUE(tw.StepUntilShown<UIPauseGame>());
        EXPECT_FALSE(GamePlayManager::instance->IsRunning());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        const int lives = GamePlayManager::instance->resultManager->live;
        Press("Resume");
        ASSERT_TRUE(tw.StepUntil([] { return GamePlayManager::instance->IsRunning(); }));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(GamePlayManager::instance->resultManager->live, lives);
    }

    UIEndWinDlg* WaitForResult(int maxFrames) { return tw.StepUntilShown<UIEndWinDlg>(maxFrames); }

    // Continue pays the total out through the coin flow, which returns to the main menu.
    void ContinueToMainMenu() {
        Press("Continue");
        ASSERT_TRUE(tw.StepUntilScene("Scene_MainMenu", 10 * kSecond));
        ASSERT_TRUE(tw.StepUntilShown<MainSceneUI>());
        tw.StepSeconds(3);
    }

    Seeded seeded;
    engine::TestWorld tw;
    engine::ScriptedFinger finger{tw};
    SliceBot bot{tw, finger};
};

TEST_F(ClassicRoad, ANewPlayerSlicesToTheEndOfClassicAndIsPaidOnce) {
    BootToMainMenu();
    const Record start = Now();
    EXPECT_EQ(start.level, 1);
    StartClassic();
    TakeTheLesson();
    PauseAndResume();

    // Slice until a combo shows, short of the level's targets.
    bool comboSeen = false;
    const double sliceUntil = tw.clock().Seconds() + 30;
    while (!comboSeen && tw.clock().Seconds() < sliceUntil &&
           GamePlayManager::instance->IsRunning()) {
        bot.Play();
        comboSeen = ComboShown(tw.world());
    }
    const int score = ScoreManager::Instance().Score();
    EXPECT_GT(score, 0);
    EXPECT_TRUE(comboSeen) << "no combo banner";
    EXPECT_GT(ScoreManager::Instance().bonusForCombo, 0);
    ASSERT_FALSE(GamePlayManager::instance->resultManager->CheckWin())
        << "the targets were met before the bottles were let by";

    // Then let the bottles go by: the lives run out and the level ends.
    UIEndWinDlg* result = WaitForResult(90 * kSecond);
    ASSERT_TRUE(result) << "no result dialog after the lives ran out";
    EXPECT_EQ(GamePlayManager::instance->resultManager->live, 0);
    EXPECT_FALSE(result->won);
    ASSERT_TRUE(result->title);
    EXPECT_EQ(result->title->text, "Level failed");
    const int total = ScoreManager::Instance().Score() + ScoreManager::Instance().bonusForCombo;
    ASSERT_TRUE(result->total);
    EXPECT_EQ(result->total->text, std::to_string(total));

    ContinueToMainMenu();
    const Record end = Now();
    EXPECT_EQ(end.coin, start.coin + total) << "the total is paid once";
    EXPECT_EQ(end.level, start.level) << "a lost level does not move the reached level";
    EXPECT_EQ(end.stamina, start.stamina - 1) << "a lost level keeps the life its start spent";
    EXPECT_EQ(end.bestClassic, total);

    // Quit and start again: the record is as it was left.
    tw.RestartWorld();
    BootToMainMenu();
    EXPECT_EQ(Now(), end);
}

// Classic plays level 8, a lives level: it ends when the lives run out, and counts as won
// when by then the score target and the missions are met.
TEST_F(ClassicRoad, SlicingToTheTargetsWinsClassicAndMovesTheReachedLevelOn) {
    BootToMainMenu();
    const Record start = Now();
    StartClassic();
    TakeTheLesson();

    // Played out to its targets whatever the bot lets by: each life it loses is given back,
    // so the win is met with lives left (the level table test plays it with no help).
    GameResultManager& rules = *GamePlayManager::instance->resultManager;
    const int lives = rules.live;
    const double sliceUntil = tw.clock().Seconds() + 1200;
    while (!rules.CheckWin() && tw.clock().Seconds() < sliceUntil &&
           GamePlayManager::instance->IsRunning()) {
        bot.Play();
        if (rules.live > 0 && rules.live < lives) rules.AddGameLive(lives - rules.live);
    }
    ASSERT_TRUE(rules.CheckWin()) << "score " << ScoreManager::Instance().Score() << " of "
                                  << rules.scorePass;
    ASSERT_TRUE(GamePlayManager::instance->IsRunning()) << "the level ended first";

    // Then let the bottles go by until the lives run out.
    UIEndWinDlg* result = WaitForResult(120 * kSecond);
    ASSERT_TRUE(result) << "no result dialog after the lives ran out";
    EXPECT_EQ(rules.live, 0);
    EXPECT_TRUE(result->won);
    EXPECT_EQ(result->title->text, "Level complete!");
    const int total = ScoreManager::Instance().Score() + ScoreManager::Instance().bonusForCombo;

    ContinueToMainMenu();
    const Record end = Now();
    EXPECT_EQ(end.coin, start.coin + total);
    EXPECT_EQ(end.level, kClassicLevel + 1) << "a won Classic game reaches level 9";
    EXPECT_EQ(end.stamina, start.stamina) << "a won level gives its life back";
}

TEST_F(ClassicRoad, ABombEndsALivesLevelAtOnceWithLivesLeft) {
    BootToMainMenu();
    const Record start = Now();
    StartClassic();
    TakeTheLesson();

    // Play clean until a bomb comes into reach, then slice it.
    bool sliced = false;
    for (int frame = 0; frame < 120 * kSecond && !sliced; ++frame) {
        sliced = bot.SliceBomb();
        if (!sliced) bot.Play();
    }
    ASSERT_TRUE(sliced) << "no bomb came into reach";
    const GameResultManager& rules = *GamePlayManager::instance->resultManager;
    ASSERT_TRUE(rules.bombLose);
    EXPECT_GT(rules.live, 0);

    UIEndWinDlg* result = WaitForResult(5 * kSecond);
    ASSERT_TRUE(result) << "no result dialog after the bomb";
    EXPECT_FALSE(result->won);
    EXPECT_EQ(result->title->text, "Level failed");
    const int total = ScoreManager::Instance().Score() + ScoreManager::Instance().bonusForCombo;

    ContinueToMainMenu();
    const Record end = Now();
    EXPECT_EQ(end.coin, start.coin + total);
    EXPECT_EQ(end.level, start.level);
    EXPECT_EQ(end.stamina, start.stamina - 1);
}

}  // namespace
