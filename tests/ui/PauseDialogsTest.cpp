/*
 * Opens the dialogs that interrupt a level, and the settings in the menu, then checks where their
 * buttons lead. Time scale is the thread through the pause tests: it is 0 while the level is held,
 * stays 0 behind a dialog opened from the pause, and must be 1 again as soon as play resumes or a
 * scene change is asked for. Lives, coins and unlocked boosters come from the shared user data,
 * which the tests write directly to make a button accept or refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameSettingManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/Tutorial.h"
#include "tests/ui/MenuFixture.h"
#include "ui/MainSceneUI.h"
#include "play/GameResultManager.h"
#include "ui/dialogs/UIEndLose2.h"
#include "ui/dialogs/UIPauseGame.h"
#include "ui/dialogs/UIRetry.h"
#include "ui/dialogs/UISetting.h"

using uitest::MenuFixture;

namespace {

class PauseDialogsTest : public MenuFixture {
  protected:
    // A level must be running, since the button belongs to its HUD. On return the dialog has had a
    // second to unfold, so its buttons can be tapped.
    void Pause() {
        Tap("HudCanvas/Top/Pause");
        ASSERT_NE(Current<UIPauseGame>(), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        tw.StepSeconds(1.0, kDt);  // the fan comes out on unscaled time
    }
};

TEST_F(PauseDialogsTest, ResumeFoldsTheFanAndPlayGoesOnAtFullSpeed) {
    PlayLevel(3);
    Pause();
    // The reference is taken while the dialog is current, because it is looked at again after
    // closing. It must still be valid then: resuming deactivates the dialog and does not destroy
    // it.
    const engine::Ref<UIPauseGame> pause(Current<UIPauseGame>());
    Tap("Canvas/UIPauseGame/Frame/Resume");
    tw.StepSeconds(1.0, kDt);
    EXPECT_TRUE(GamePlayManager::instance->IsRunning());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->gameObject().activeSelf());
}

TEST_F(PauseDialogsTest, HomeAndQuitLeaveForTheMenuAtFullSpeed) {
    for (const char* button : {"Home", "Quit"}) {
        SCOPED_TRACE(button);
        PlayLevel(3);
        Pause();
        Tap(std::string("Canvas/UIPauseGame/Frame/") + button);
        // Checked before the menu has arrived, so the scene change itself already runs at normal
        // speed.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        ASSERT_TRUE(ArriveAt("Scene_MainMenu"));
        // Back to the title, so the second button starts from the same scene as the first.
        engine::SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kDt);
    }
}

TEST_F(PauseDialogsTest, ReplayGoesThroughTheRetryDialogToTheSameLevel) {
    PlayLevel(4);
    Pause();
    Tap("Canvas/UIPauseGame/Frame/Replay");
    tw.StepSeconds(1.0, kDt);
    auto* retry = Current<UIRetry>();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->level, 4);
    EXPECT_EQ(retry->lblStage->text, "4");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // still paused behind the dialog
    Tap("Canvas/UIRetry/Frame/Retry");
    // A second tap straight after the first must not start another load. The log count at the end
    // shows it: one load from PlayLevel and one from the retry make 2.
    Tap("Canvas/UIRetry/Frame/Retry");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The manager is replaced during the reload, so the pointer is tested before it is used.
    // Waiting also for initCount and IsRunning makes sure the new level has been set up before its
    // number is read.
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            return !Changing() && GamePlayManager::instance &&
                   GamePlayManager::instance->initCount > 0 &&
                   GamePlayManager::instance->IsRunning();
        },
        400, kDt));
    EXPECT_EQ(GamePlayManager::instance->Level(), 4);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, ">>> Load scene action: Scene_ActionPhase"),
              2);
}

// Without a life the retry is refused: the dialog stays and the level stays frozen behind it.
TEST_F(PauseDialogsTest, ARefusedRetryLeavesTheLevelPaused) {
    PlayLevel(4);
    Pause();
    Tap("Canvas/UIPauseGame/Frame/Replay");
    tw.StepSeconds(1.0, kDt);
    ASSERT_NE(Current<UIRetry>(), nullptr);
    // Lives are taken away after the dialog has opened, so the refusal has to come from a check
    // made at the tap.
    UserData::instance->stamina = 0;
    Tap("Canvas/UIRetry/Frame/Retry");
    tw.StepSeconds(1.0, kDt);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(GamePlayManager::instance->IsRunning());
    EXPECT_NE(Current<UIRetry>(), nullptr);
    // The one load counted here is PlayLevel's own, so the refused tap has started none.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, ">>> Load scene action: Scene_ActionPhase"),
              1);
    // With a life again the same button goes ahead.
    UserData::instance->stamina = 3;
    Tap("Canvas/UIRetry/Frame/Retry");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
}

TEST_F(PauseDialogsTest, SettingsShowTheStoredStateAndKeepIt) {
    // Music switched off in an earlier session.
    engine::PlayerPrefs::SetInt("LockMusic", 1);
    // Init reads the preferences again. Without it the manager would go on with the values it had
    // before LockMusic was written.
    GameSettingManager::Instance().Init();
    ToMainMenu();
    Tap("MenuCanvas/TopBar/Setting");
    tw.StepSeconds(1.0, kDt);
    auto* settings = Current<UISetting>();
    ASSERT_NE(settings, nullptr);
    // Looks the switch up anew on each call, so it gives the sprite shown at that moment.
    const auto picture = [&](const std::string& row) {
        return Object("Canvas/UISetting/Frame/SettingPanel/" + row + "/Switch")
            .GetComponent<engine::Image>()
            ->sprite;
    };
    // A stored lock of 1 shows as the off picture. The test has written nothing for sound, which
    // shows as on.
    EXPECT_EQ(picture("Music"), settings->musicOff);
    EXPECT_EQ(picture("Sound"), settings->soundOn);

    Tap("Canvas/UISetting/Frame/SettingPanel/Music/Switch");
    Tap("Canvas/UISetting/Frame/SettingPanel/Sound/Switch");
    EXPECT_EQ(picture("Music"), settings->musicOn);
    EXPECT_EQ(picture("Sound"), settings->soundOff);
    Tap("Canvas/UISetting/Frame/Close");
    tw.StepSeconds(1.0, kDt);
    EXPECT_FALSE(Object("MenuCanvas").GetComponent<MainSceneUI>()->barsOut);

    // A new session reads them back.
    GameSettingManager::Instance().Init();
    // Both switches were tapped once, so the values are the reverse of the start: music is
    // unlocked and sound is locked.
    EXPECT_FALSE(GameSettingManager::Instance().LockMusic());
    EXPECT_TRUE(GameSettingManager::Instance().LockSound());
    Tap("MenuCanvas/TopBar/Setting");
    tw.StepSeconds(1.0, kDt);
    EXPECT_EQ(picture("Music"), settings->musicOn);
    EXPECT_EQ(picture("Sound"), settings->soundOff);
}

// The continue offer: its price grows with the losses, a bomb makes the gain a respawn, and
// from the second loss on unlocked boosters come with it. Yes pays the price in coins.
TEST_F(PauseDialogsTest, TheContinueOfferPricesItsGainAndPaysInCoins) {
    // This is the player's progress, not the level played, and it is set before the level starts.
    UserData::instance->level = 30;  // both boosters unlocked
    PlayLevel(3);
    GameResultManager& result = *GamePlayManager::instance->resultManager;
    // In these rows the price is 6 plus 3 per loss: 9, 12 and 15. The bonus count is one less than
    // the losses: 0, 1 and 2. A bomb puts the shield first in the list, otherwise Lightning comes
    // first.
    struct Case {
        int numLose;
        bool bomb;
        const char* gain;
        int price;
        std::size_t bonus;
    } const cases[] = {
        {1, false, "Add 15s", 9, 0}, {2, true, "Respam", 12, 1}, {3, false, "Add 15s", 15, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numLose);
        result.numLose = c.numLose;
        result.bombLose = c.bomb;
        UIPopupManager::Show(UIPopupName::UIEndLose2, {}, true, true);
        tw.StepSeconds(1.0, kDt);
        auto* offer = Current<UIEndLose2>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->liveNoti->text, c.gain);
        EXPECT_EQ(offer->priceTxt->text, std::to_string(c.price));
        ASSERT_EQ(offer->bonusItem.size(), c.bonus);
        if (c.bonus > 0) {
            EXPECT_EQ(offer->bonusItem.front(), c.bomb ? Booster::BombShield : Booster::Lightning);
        }
        // The offer is closed between cases so that the next Show fills it from the new loss
        // count.
        UIPopupManager::Hide(UIPopupName::UIEndLose2, nullptr, true);
        tw.StepSeconds(1.0, kDt);
    }
    result.bombLose = false;
    // The first loss costs 9, so 10 coins leave 1. The second costs 12, which that 1 cannot pay,
    // so the balance stays at 1 and the offer remains open.
    UserData::instance->coin = 10;
    result.numLose = 1;
    UIPopupManager::Show(UIPopupName::UIEndLose2, {}, true, true);
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UIEndLose2/Frame/Yes");
    tw.StepSeconds(1.0, kDt);
    EXPECT_EQ(UserData::instance->coin, 1);
    EXPECT_EQ(Current<UIEndLose2>(), nullptr);
    // Too poor for the next one: the offer stays.
    result.numLose = 2;
    UIPopupManager::Show(UIPopupName::UIEndLose2, {}, true, true);
    tw.StepSeconds(1.0, kDt);
    Tap("Canvas/UIEndLose2/Frame/Yes");
    tw.StepSeconds(1.0, kDt);
    EXPECT_EQ(UserData::instance->coin, 1);
    EXPECT_NE(Current<UIEndLose2>(), nullptr);
    // Turning the offer down leads on to the retry dialog.
    Tap("Canvas/UIEndLose2/Frame/No");
    tw.StepSeconds(1.0, kDt);
    EXPECT_NE(Current<UIRetry>(), nullptr);
}

}  // namespace
