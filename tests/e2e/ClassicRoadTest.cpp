// A new player's road through the game in process: boot, title, main menu, Classic through
// the pre-game dialog, scripted swipes over the bottles, the end of the level and its result.
#include <gtest/gtest.h>

#include <string>

#include "assets/TestSettings.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScriptedFinger.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "play/GamePlayManager.h"
#include "ui/MainSceneUI.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/menus/SceneLoginUI.h"

namespace {

// The active button of that name, when one is shown.
engine::GameObject* ButtonNamed(engine::World& world, const std::string& name) {
    for (engine::Button* b : world.FindObjectsOfType<engine::Button>())
        if (b->gameObject().name() == name) return &b->gameObject();
    return nullptr;
}

class ClassicRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        assets_test::UseDeploymentSettings();
    }
    // Waits for the button, then taps it on screen.
    void Press(const std::string& name, int maxFrames = 600) {
        engine::GameObject* button = nullptr;
        ASSERT_TRUE(tw.StepUntil(
            [&] { return (button = ButtonNamed(tw.world(), name)) != nullptr; }, maxFrames))
            << "no button " << name;
        tw.StepSeconds(1.2);  // dialogs and groups slide in first
        ASSERT_TRUE(finger.TapOn(*button)) << name << " is not on screen";
    }
    // Swipes back and forth across the field for `seconds`.
    void SwipeFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.4) {
            const float y = 300.0f + static_cast<float>(static_cast<int>(t * 5) % 5) * 100.0f;
            finger.Swipe({40, y}, {500, y + 60}, 10);
            tw.StepSeconds(0.2);
        }
    }

    engine::TestWorld tw;
    engine::ScriptedFinger finger{tw};
};

TEST_F(ClassicRoad, ANewPlayerBootsPlaysClassicAndSeesTheResult) {
    engine::SceneManager::LoadSceneImmediate("Scene_Intro");
    ASSERT_TRUE(tw.StepUntilScene("Scene_Login", 1800));
    ASSERT_TRUE(tw.StepUntilShown<SceneLoginUI>());
    ASSERT_TRUE(tw.StepUntil([] { return ZQConfigManager::Instance().IsLoaded(); }));
    ASSERT_TRUE(UserData::instance);
    const int coinsAtStart = UserData::instance->coin;

    Press("Play");
    ASSERT_TRUE(tw.StepUntilScene("Scene_MainMenu", 600));
    ASSERT_TRUE(tw.StepUntilShown<MainSceneUI>());
    Press("Classic");
    ASSERT_TRUE(tw.StepUntilShown<UIEnterGameDlg>());
    Press("Play");
    ASSERT_TRUE(tw.StepUntilScene("Scene_ActionPhase", 600));
    ASSERT_TRUE(tw.StepUntil([] { return GamePlayManager::instance.get() != nullptr; }));

    tw.StepSeconds(4);
    SwipeFor(20);
    EXPECT_EQ(GamePlayManager::instance->Level(), 8);
    EXPECT_GT(tw.log().Count("AddItem"), 0) << "the swipes sliced no bottle";

    // Play on to the end of the level.
    UIEndWinDlg* result = nullptr;
    for (int i = 0; i < 12 && !result; ++i) {
        SwipeFor(10);
        result = engine::FindObjectOfType<UIEndWinDlg>();
    }
    ASSERT_TRUE(result) << "no result dialog after the level";
    EXPECT_GE(UserData::instance->coin, coinsAtStart);
}

}  // namespace
